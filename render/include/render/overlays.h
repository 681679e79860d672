// The two overlays in front of the camera: the flash plank after a cleared square and the
// new-game panel while a new board is due.
#pragma once

#include "render_options.h"

#include "assets/context_resources.h"
#include "game/game_state.h"

namespace zelvo {

// Drawn after the board's cells, just before the new board is dealt, so the frame that deals it
// still shows the old board under the panel. Sets its own matrix.
// Without its text mesh when textMesh is false: the lettering is drawn in its place.
void drawNewGameOverlay(int textureSet, const ContextResources& textures, TextLanguage language,
                        bool textMesh = true);

// From the eye-space identity: draws the plank while hitFlash runs.
void drawHitFlash(const GameState& state, const ContextResources& textures);

} // namespace zelvo
