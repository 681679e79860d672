// Held keys turned into game actions, throttled by the shared input counter.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Walks the controls in their fixed order; each held key adds 1 to inputTimer, and the first
// that finds it above its own threshold acts and restarts the count. With responsiveKeys a key
// pressed since the last frame acts at once and restarts the count too. Runs once per drawn
// frame, after the buffer swap.
void applyKeyControls(GameState& state);

} // namespace zelvo
