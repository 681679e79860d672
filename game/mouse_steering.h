// Plain pointer movement steers the cursor and the falling block, throttled by the shared counter.
#pragma once

#include "game_state.h"

namespace zelvo {

constexpr int mouseThreshold = 2;

// Reads the pointer once and steers by it. The last step of every frame.
void steerByMouse(GameState& state);

// The steering itself, for a pointer seen at (x, y) in this frame.
void steerByPointer(GameState& state, int x, int y);

} // namespace zelvo
