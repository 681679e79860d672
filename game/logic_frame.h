// The rule steps of one frame in the order the frame runs them, with no drawing: the board pass
// of cell rules, level completion, regeneration, the flash count, spawn, gravity and mouse
// steering, then the keyboard controls that follow the buffer swap. For benchmarks, soak runs
// and tests that play the game without a screen.
#pragma once

#include "game_state.h"

namespace zelvo {

constexpr int hitFlashFrames = 100;

// Counts a running flash on; after its 100th frame it ends.
void advanceHitFlash(GameState& state);

// One frame of rules with the pointer at (x, y), followed by the keyboard controls.
void runLogicFrame(GameState& state, int pointerX, int pointerY);

} // namespace zelvo
