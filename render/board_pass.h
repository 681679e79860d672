// The board pass: every cell's tile, landed object and falling piece recorded into the open
// board list, with the cell rules run right after each cell.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Needs the camera transform applied and the board list open for recording. Sets targetCount to
// 0, then records cells 1..784 in order, running applyCellRules(c) after cell c. A rule change
// therefore shows in this frame only for cells after c. Leaves the recorded matrix at the far
// corner of the last cell, so whatever follows must set its own.
void recordBoardCells(GameState& state);

} // namespace zelvo
