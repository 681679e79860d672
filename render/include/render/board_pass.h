// The board pass: every cell's tile, landed object and falling piece is kept as the cell's rules
// find it, and all are drawn once the last cell is kept. The frame runs each cell's rules right
// after the cell is kept (see game/frame_sequence.h), so a rule change shows in this frame only
// for cells after it.
#pragma once

#include "render/board_batches.h"

#include "assets/context_resources.h"
#include "game/game_state.h"

namespace zelvo {

// Where cell (row, column) has its corner on the board: x = column - 15, z = row - 15.
struct CellCorner {
    float x, z;
};
constexpr CellCorner cellCorner(int row, int column) {
    return {static_cast<float>(column - 15), static_cast<float>(row - 15)};
}

// Starts a pass with nothing kept.
void beginBoardCells(BoardBatches& batches);

// Decides what cell c (row and column 1..28) shows, from the layers as the rules of the cells
// before it left them; cells come in order 1..784.
void keepBoardCell(BoardBatches& batches, const GameState& state, const ContextResources& textures,
                   int row, int column, CellIndex c);

// Once every cell is kept: draws them all, grouped by picture in rounds (board_batches.h).
// Leaves the model-view matrix as it found it. With tintRings the ring blocks are tinted.
void drawKeptCells(BoardBatches& batches, bool tintRings = false);

} // namespace zelvo
