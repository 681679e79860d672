// The camera: the board turned about its vertical axis, tilted towards the viewer, moved away.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Tilts of 3 degrees and less are not applied at all, so the view snaps to the horizontal.
constexpr float smallestCameraPitch = 3.0f;

// Multiplies the camera transform onto the current model-view matrix.
void applyCameraTransform(const GameState& state);

} // namespace zelvo
