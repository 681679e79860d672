// A left click does nothing of its own but take its share of the shared input counter.
#pragma once

#include "game/game_state.h"

namespace zelvo {

constexpr int clickThreshold = 2;

// Counts one left-button press; every third counted use cycles clickMode 0 -> 1 -> 2 -> 0.
// Paused, a press counts for nothing.
void countLeftClick(GameState& state);

} // namespace zelvo
