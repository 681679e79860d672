// The board pass: every cell's tile, landed object and falling piece recorded into the open
// board list, with the cell rules run right after each cell.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Needs the camera transform applied and the board list open for recording. Sets targetCount to
// 0, then decides cells 1..784 in order, running applyCellRules(c) after cell c, so a rule change
// shows in this frame only for cells after c. Once every cell is decided, records them all,
// grouped by texture. Leaves the recorded matrix as it found it.
void recordBoardCells(GameState& state);

} // namespace zelvo
