// The two overlays in front of the camera: the flash plank after a cleared square and the
// new-game panel while a new board is due.
#pragma once

#include "render_options.h"

#include "assets/context_resources.h"
#include "game/game_state.h"

namespace zelvo {

// Recorded at the end of the board list, just before the new board is dealt, so the frame that
// deals it still shows the old board under the panel. Sets its own matrix.
void recordNewGameOverlay(int textureSet, const ContextResources& textures, TextLanguage language);

// From the eye-space identity: draws the plank while hitFlash runs.
void drawHitFlash(const GameState& state, const ContextResources& textures);

} // namespace zelvo
