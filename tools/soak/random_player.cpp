/*
 * Drives the game with random but repeatable input: each frame first alters keys, clicks and
 * pointer, then runs the game logic on the result. The seed and pointer live in the player, so the
 * same start gives the same input sequence.
 */
#include "random_player.h"

#include "game/key_codes.h"
#include "game/left_click.h"
#include "game/logic_frame.h"

#include <iterator>

namespace zelvo {

namespace {

constexpr int controlKeys[] = {keyOf('Y'), keyOf('O'), keyOf('P'), keyOf('I'), keyOf('K'),
                               keyLeft,    keyRight,   keyUp,      keyDown,    keyOf('T'),
                               keyOf('D'), keyOf('M'), keyOf('N'), keyOf('1'), keyOf('2'),
                               keyOf('3'), keyOf('4')};

// xorshift64*: small, fast and the same everywhere.
int roll(RandomPlayer& player, int n) {
    // The seed must not be zero, because these shifts would keep it there. n must be positive.
    std::uint64_t& x = player.seed;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    return static_cast<int>(((x * 2685821657736338717ull) >> 33) % static_cast<std::uint64_t>(n));
}

} // namespace

void changeRandomInput(RandomPlayer& player, GameState& state) {
    // About one frame in four flips a key, which then stays held or released until it is picked
    // again.
    if (roll(player, 4) == 0) {
        const int key = controlKeys[roll(player, static_cast<int>(std::size(controlKeys)))];
        state.keys[key] = !state.keys[key];
    }
    if (roll(player, 50) == 0) {
        countLeftClick(state);
    }
    // A roll of 0 to 40 less 20 moves the pointer by -20 to 20, without limiting it to the screen.
    player.pointerX += roll(player, 41) - 20;
    player.pointerY += roll(player, 41) - 20;
    // I and K change the fall speed without bound; bring it back so blocks keep landing.
    if (state.fallDelay < -5.0f || state.fallDelay > 40.0f) {
        state.fallDelay = 5.0f;
    }
}

void playRandomFrame(RandomPlayer& player, GameState& state) {
    changeRandomInput(player, state);
    runLogicFrame(state, player.pointerX, player.pointerY);
}

} // namespace zelvo
