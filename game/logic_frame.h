// The state steps of one frame in the order the frame runs them, with no drawing: the ornament's
// spin, the board pass of cell rules, level completion, regeneration, the flash count, spawn,
// gravity and mouse steering, then the keyboard controls that follow the buffer swap. For
// benchmarks, soak runs and tests that play the game without a screen.
#pragma once

#include "game_state.h"

namespace zelvo {

constexpr int hitFlashFrames = 100;

constexpr float decorSpinStep = 0.4f;
constexpr float decorSpinLimit = 90000.0f;

// Turns the ornament on by one frame; past the limit the angle starts again from 0.
void advanceDecorSpin(GameState& state);

// Counts a running flash on; after its 100th frame it ends.
void advanceHitFlash(GameState& state);

// One frame of rules with the pointer at (x, y), followed by the keyboard controls.
void runLogicFrame(GameState& state, int pointerX, int pointerY);

} // namespace zelvo
