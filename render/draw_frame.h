// One frame: draws the whole scene and advances the game by one step.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Needs a current rendering context prepared by initScene. Always returns true.
bool drawFrame(GameState& state);

} // namespace zelvo
