// The rules that move the game forward by one frame. Each runs at a fixed place in the frame:
// the cell rules once per cell during the board pass, then level completion and regeneration,
// then spawn and gravity after the board has been drawn.
#pragma once

#include "game/game_state.h"

namespace zelvo {

constexpr int hitFlashStart = 1;

// Clearing, reversion, Target counting and mark reset for one cell c = 1..784.
void applyCellRules(GameState& state, CellIndex c);

// When the pass counted no Target: ask for a new board, swap texture variants 1 and 2 and
// advance the level.
void checkLevelComplete(GameState& state);

// Deals the current level's layout and clears the request; level 0 deals nothing.
void regenerateBoard(GameState& state);

} // namespace zelvo
