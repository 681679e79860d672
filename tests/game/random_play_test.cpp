// Long random play: whatever keys, clicks and pointer moves arrive, nothing leaves its layer and
// the state keeps its shape. Run under the sanitizers (with bounds-checked arrays), this is the
// proof that no input can make the rules read or write outside the board.
#include "game_fixture.h"

#include "game/state_invariants.h"
#include "tools/soak/random_player.h"

namespace zelvo::testkit {
namespace {

// Plays the given frames and returns how many blocks landed; stops at the first broken invariant.
int playChecked(GameState& state, std::uint64_t seed, int frames, int reinitEvery) {
    RandomPlayer player{seed};
    int landings = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        if (reinitEvery > 0 && frame % reinitEvery == 0) {
            initGameState(state); // what the fullscreen toggle does
        }
        const int heightBefore = state.pieceHeight;
        playRandomFrame(player, state);
        landings += heightBefore == 1 && state.pieceHeight == 0 ? 1 : 0;
        const char* broken = findBrokenInvariant(state, reinitEvery == 0);
        EXPECT_EQ(broken, nullptr) << broken << " in frame " << frame << ", seed " << seed;
        if (broken != nullptr) {
            break;
        }
    }
    return landings;
}

TEST(RandomPlayTest, LongRandomInputKeepsEveryInvariant) {
    for (std::uint64_t seed : {20261218u, 7u, 424242u}) {
        auto state = std::make_unique<GameState>();
        initGameState(*state);
        EXPECT_GT(playChecked(*state, seed, 30000, 0), 100) << "the player should really play";
    }
}

TEST(RandomPlayTest, ANewContextMidFlightLeavesAStaleBlockButStaysInBounds) {
    auto state = std::make_unique<GameState>();
    initGameState(*state);
    playChecked(*state, 99, 30000, 997);
}

TEST(RandomPlayTest, InvariantCheckSeesABlockOutsideItsCell) {
    auto state = std::make_unique<GameState>();
    state->pieceHeight = 3;
    state->pieceCell = 50;
    EXPECT_NE(findBrokenInvariant(*state, true), nullptr);
    layerAtHeight(state->board, 3)[50] = DoubleBlock;
    EXPECT_EQ(findBrokenInvariant(*state, true), nullptr);
    layerAtHeight(state->board, 9)[51] = SingleBlock;
    EXPECT_NE(findBrokenInvariant(*state, true), nullptr);
    EXPECT_EQ(findBrokenInvariant(*state, false), nullptr);
}

TEST(RandomPlayTest, SameInputGivesTheSameGame) {
    auto first = std::make_unique<GameState>();
    auto second = std::make_unique<GameState>();
    initGameState(*first);
    initGameState(*second);
    RandomPlayer a{99};
    RandomPlayer b{99};
    for (int frame = 0; frame < 5000; ++frame) {
        playRandomFrame(a, *first);
        playRandomFrame(b, *second);
    }
    EXPECT_EQ(first->board.landedLayer, second->board.landedLayer);
    EXPECT_EQ(first->cursorCell, second->cursorCell);
    EXPECT_EQ(first->level, second->level);
    EXPECT_EQ(first->randomState, second->randomState);
}

} // namespace
} // namespace zelvo::testkit
