// What stands in front of the camera whatever it does: the texts and the spinning ornament.
#pragma once

#include "render_options.h"

#include "assets/context_resources.h"
#include "game/game_state.h"

namespace zelvo {

constexpr float ornamentTurnRate = 0.97f; // ornament degrees per degree of decorSpin

// Draws the four decor objects from the eye-space identity, the ornament turned by decorSpin,
// the texts in the panels' language; the key-help and control-hint meshes only where asked.
struct DecorMeshes {
    bool keyHelp = true;
    bool controlHint = true;
};
void drawDecor(const GameState& state, const ContextResources& textures,
               TextLanguage language = TextLanguage::ru, DecorMeshes meshes = {});

} // namespace zelvo
