// A player who presses and releases keys at random, clicks now and then and wanders the pointer.
// Seeded, so a run can be repeated exactly.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace zelvo {

struct RandomPlayer {
    std::uint64_t seed; // any value but 0
    int pointerX = 640;
    int pointerY = 360;
};

// Changes the input for one frame: toggles a key now and then, clicks, wanders the pointer.
void changeRandomInput(RandomPlayer& player, GameState& state);

// Changes the input for one frame, then runs that frame's rules and controls.
void playRandomFrame(RandomPlayer& player, GameState& state);

} // namespace zelvo
