// What the board pass decided each cell shows, kept in fixed arrays until the pass has seen
// every cell, then recorded with one texture bind per picture rather than one per surface.
// Software OpenGL copies much of its state at every change of bound texture, and the board's
// checkered tiles alone would change it at almost every cell.
//
// With a 16-bit depth buffer, surfaces that meet (a cube on its tile, a tilted cube leaning into
// the tile in front, two cubes side by side) tie in depth along where they meet, and a tie goes
// to whichever is drawn later. The order below keeps who wins those ties as in cell order:
//   1. the tiles under tilted cubes, 2. the tilted cubes, 3. the other tiles, so a tilted cube
//      covers its own tile but the tile in front covers the cube's leaning edge;
//   4. the upright cubes, over every tile, in rounds: a cube is drawn in a later round than any
//      cube of another picture in the cells before it that it touches;
//   5. the target posts.
#pragma once

#include "assets/texture_loader.h"
#include "game/game_state.h"

#include <array>
#include <cstdint>

namespace zelvo {

enum class BoardShape : std::uint8_t { TileUnderTiltedCube, Tile, Cube, TiltedCube, TargetPost };

struct BoardDraw {
    TextureName texture;
    BoardShape shape;
    float x, y, z;       // the cell's corner, raised to the base of the shape
    std::uint16_t round; // upright cubes: the round they are drawn in
};

template <std::size_t Capacity>
struct BoardDrawList {
    std::array<BoardDraw, Capacity> draws{};
    std::size_t count = 0;
};

// Where a cell's upright cubes lie in the cube list.
struct CellCubes {
    std::uint16_t first = 0;
    std::uint16_t count = 0;
};

// A cell holds at most two landed cubes and two falling ones.
struct BoardBatches {
    BoardDrawList<boardCells> tilesUnderTiltedCubes;
    BoardDrawList<boardCells> tiltedCubes;
    BoardDrawList<boardCells> tiles;
    BoardDrawList<4 * boardCells> cubes;
    BoardDrawList<boardCells> posts;
    std::array<CellCubes, layerEntries> cellCubes{};
    std::uint16_t lastRound = 0;
};

void clearBoardBatches(BoardBatches& batches);

// Keeps one draw of cell c, the cells taken in order and each cell's tile first. A full list
// drops the draw, which no board can cause.
void addBoardDraw(BoardBatches& batches, CellIndex c, BoardDraw draw);

// Records every kept draw under the current matrix in the order above, one bind per picture in
// each step and round. The posts cull their back faces; culling is off again afterwards.
void recordBoardBatches(const BoardBatches& batches);

} // namespace zelvo
