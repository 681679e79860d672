#include "render/board_pass.h"

#include "render/board_batches.h"
#include "render/surface_textures.h"

namespace zelvo {

namespace {

// Only both row and column odd give an odd product: one tile in four.
Surface tileSurface(const GameState& state, int row, int column, CellIndex c) {
    if (state.board.markLayer[c] == 1) {
        return Surface::MarkedTile;
    }
    return (row * column) % 2 == 1 ? Surface::OddTile : Surface::EvenTile;
}

// One cell's draws, each with the picture its surface shows under the current variant.
struct CellDraws {
    BoardBatches& batches;
    const GameState& state;
    const ContextResources& textures;
    CellIndex c;
    float x, z; // the cell's corner

    void keep(Surface surface, BoardShape shape, float y) const {
        addBoardDraw(batches, c,
                     {surfaceTexture(surface, state.textureSet, textures), shape, x, y, z, 0});
    }
    void keepCubes(Surface surface, int count, float base) const {
        for (int i = 0; i < count; ++i) {
            keep(surface, BoardShape::Cube, base + static_cast<float>(i));
        }
    }
};

void keepLandedObject(const CellDraws& cell, CellCode code) {
    switch (code) {
    case SingleBlock:
        cell.keepCubes(Surface::LandedSingle, 1, 0.0f);
        break;
    case Target:
        cell.keep(Surface::LandedTarget, BoardShape::TargetPost, 0.0f);
        break;
    case DoubleBlock:
        cell.keepCubes(Surface::LandedDouble, 2, 0.0f);
        break;
    case RingBlock:
        cell.keep(Surface::LandedRing, BoardShape::TiltedCube, 0.0f);
        break;
    default:
        break; // empty, or a code no rule writes: nothing above the tile
    }
}

// Only the layer the block is in is drawn; whatever the other fall layers hold stays unseen.
void keepFallingPiece(const CellDraws& cell) {
    const int height = cell.state.pieceHeight;
    if (height < 1 || height > fallLayerCount) {
        return;
    }
    const CellCode code = layerAtHeight(cell.state.board, height)[cell.c];
    if (code == SingleBlock || code == DoubleBlock) {
        cell.keepCubes(Surface::FallingPiece, code == SingleBlock ? 1 : 2,
                       static_cast<float>(height));
    }
}

// What the cell shows is decided here, from the layers as the rules of the cells before it left
// them; only the drawing waits for the end of the pass.
void keepCell(BoardBatches& batches, const GameState& state, const ContextResources& textures,
              int row, int column, CellIndex c) {
    const CellCorner corner = cellCorner(row, column);
    const CellDraws cell{batches, state, textures, c, corner.x, corner.z};
    const CellCode landed = state.board.landedLayer[c];
    cell.keep(tileSurface(state, row, column, c), BoardShape::Tile, 0.0f);
    keepLandedObject(cell, landed);
    keepFallingPiece(cell);
}

} // namespace

void beginBoardCells(BoardBatches& batches) { clearBoardBatches(batches); }

void keepBoardCell(BoardBatches& batches, const GameState& state, const ContextResources& textures,
                   int row, int column, CellIndex c) {
    keepCell(batches, state, textures, row, column, c);
}

void drawKeptCells(BoardBatches& batches, bool tintRings) {
    recordBoardBatches(batches, tintRings);
}

} // namespace zelvo
