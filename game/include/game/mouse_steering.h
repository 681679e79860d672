// Plain pointer movement steers the cursor and the falling block, throttled by the shared counter.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// The steering for a pointer seen at (x, y) in this frame; the last step of every frame.
void steerByPointer(GameState& state, int x, int y);

} // namespace zelvo
