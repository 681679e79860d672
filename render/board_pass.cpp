#include "board_pass.h"

#include "assets/mesh_lists.h"
#include "game/cell_rules.h"
#include "list_numbers.h"
#include "surface_textures.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

// Only both row and column odd give an odd product: one tile in four.
Surface tileSurface(const GameState& state, int row, int column, CellIndex c) {
    if (state.board.markLayer[c] == 1) {
        return Surface::MarkedTile;
    }
    return (row * column) % 2 == 1 ? Surface::OddTile : Surface::EvenTile;
}

void recordCubes(int count) {
    glCallList(cubeList);
    if (count == 2) {
        glTranslatef(0.0f, 1.0f, 0.0f);
        glCallList(cubeList);
        glTranslatef(0.0f, -1.0f, 0.0f);
    }
}

void recordLandedObject(CellCode code, int textureSet) {
    switch (code) {
    case SingleBlock:
        bindSurface(Surface::LandedSingle, textureSet);
        recordCubes(1);
        break;
    case Target:
        bindSurface(Surface::LandedTarget, textureSet);
        glCallList(targetPostList); // the post is centred on the cell by its own mesh
        break;
    case DoubleBlock:
        bindSurface(Surface::LandedDouble, textureSet);
        recordCubes(2);
        break;
    case RingBlock:
        bindSurface(Surface::LandedRing, textureSet);
        glCallList(tiltedCubeList);
        break;
    default:
        break; // empty, or a code no rule writes: nothing above the tile
    }
}

// Only the layer the block is in is drawn; whatever the other fall layers hold stays unseen.
void recordFallingPiece(const GameState& state, CellIndex c) {
    const int height = state.pieceHeight;
    if (height < 1 || height > fallLayerCount) {
        return;
    }
    const CellCode code = layerAtHeight(state.board, height)[c];
    const auto h = static_cast<float>(height);
    glTranslatef(0.0f, h, 0.0f);
    if (code == SingleBlock || code == DoubleBlock) {
        bindSurface(Surface::FallingPiece, state.textureSet);
        recordCubes(code == SingleBlock ? 1 : 2);
    }
    glTranslatef(0.0f, -h, 0.0f);
}

void recordCell(const GameState& state, int row, int column, CellIndex c) {
    bindSurface(tileSurface(state, row, column, c), state.textureSet);
    glCallList(floorTileList);
    recordLandedObject(state.board.landedLayer[c], state.textureSet);
    recordFallingPiece(state, c);
}

} // namespace

// The per-row step back and the per-cell step forward put cell (r, k) at x = k - 15, z = r - 15.
void recordBoardCells(GameState& state) {
    glTranslatef(13.0f, 0.0f, -15.0f);
    state.targetCount = 0;
    for (int row = 1; row <= boardRows; ++row) {
        glTranslatef(-static_cast<float>(boardColumns), 0.0f, 1.0f);
        for (int column = 1; column <= boardColumns; ++column) {
            glTranslatef(1.0f, 0.0f, 0.0f);
            const CellIndex c = boardColumns * (row - 1) + column;
            recordCell(state, row, column, c);
            applyCellRules(state, c);
        }
    }
}

} // namespace zelvo
