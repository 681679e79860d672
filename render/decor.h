// What stands in front of the camera whatever it does: the texts, the spinning ornament and the
// backdrop far behind the board.
#pragma once

#include "game/game_state.h"

namespace zelvo {

constexpr float ornamentTurnRate = 0.97f; // ornament degrees per degree of decorSpin

// Draws the four decor objects from the eye-space identity and advances decorSpin once.
void drawDecor(GameState& state);

// Draws the backdrop quad from the eye-space identity.
void drawBackdrop(int textureSet);

} // namespace zelvo
