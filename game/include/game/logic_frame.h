// The game without a screen: one pass of the game's loop (see frame_sequence.h) with no drawing,
// for benchmarks, soak runs and tests. Also the two counters the frame moves on by itself.
#pragma once

#include "game/game_state.h"

namespace zelvo {

constexpr int hitFlashFrames = 100;

constexpr float decorSpinStep = 0.4f;
constexpr float decorSpinLimit = 90000.0f;

// Turns the ornament on by one frame; past the limit the angle starts again from 0.
void advanceDecorSpin(GameState& state);

// Counts a running flash on; after its 100th frame it ends.
void advanceHitFlash(GameState& state);

// One loop pass with no drawing and the pointer at (x, y): the frame's rules, then the keyboard
// controls. A held Escape skips the frame, as in the window.
void runLogicFrame(GameState& state, int pointerX, int pointerY);

} // namespace zelvo
