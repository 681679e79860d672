// One frame: draws the whole scene and advances the game by one step.
#pragma once

#include "game/game_state.h"
#include "render_options.h"

namespace zelvo {

// Needs a current rendering context prepared by initScene. Always returns true. The rule steps
// run at fixed places between the drawing steps, and that order shows on screen: the board is
// recorded before it is drawn, so spawn, gravity, steering and a new board show next frame.
bool drawFrame(GameState& state, const RenderOptions& options = {});

} // namespace zelvo
