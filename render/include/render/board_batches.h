// What the board pass decided each cell shows, kept in a fixed array until the pass has seen
// every cell, then drawn with one texture bind per picture and round rather than one per
// surface. Software OpenGL copies much of its state at every change of bound texture, and the
// board's checkered tiles alone would change it at almost every cell.
//
// Surfaces that meet (a cube on its tile, a cube and the tile of the cell in front, two cubes
// side by side, a tilted cube leaning into the row in front) tie in depth along where they
// meet, and a tie goes to whichever is drawn later. The rounds keep who wins every such tie as
// in cell order. Each round draws its tiles, then its tilted cubes, its upright cubes and its
// posts, each shape grouped by picture. A draw goes into the first round that comes after every
// draw it may tie with from the cells before it (and its own): the same round when that draw's
// group is drawn earlier in a round, or is its own group, whose draws keep the cells' order; the
// next round otherwise. Only cells next to each other can tie, and a tilted cube reaches into
// the row in front, so its ties reach two rows. Tiles never cover one another, so they take no
// round from each other.
#pragma once

#include "assets/texture_loader.h"
#include "game/game_state.h"

#include <array>
#include <cstdint>

namespace zelvo {

// In the order a round draws them.
enum class BoardShape : std::uint8_t { Tile, TiltedCube, Cube, TargetPost };

struct BoardDraw {
    TextureName texture;
    BoardShape shape;
    float x, y, z;       // the cell's corner, raised to the base of the shape
    std::uint16_t round; // set when the draw is kept
};

// Where a cell's draws lie in the list.
struct CellDraws {
    std::uint16_t first = 0;
    std::uint16_t count = 0;
};

// A cell holds its tile, at most two landed cubes and two falling ones.
constexpr std::size_t largestCellDraws = 5;
constexpr std::size_t largestBoardDraws = largestCellDraws * boardCells;

// Only the first `count` draws and sort keys are ever read, each after it is written, so the two
// large arrays are left unset: a drawer made for each frame then costs nothing to make.
struct BoardBatches {
    std::array<BoardDraw, largestBoardDraws> draws;
    std::size_t count = 0;
    std::array<CellDraws, layerEntries> cellDraws{};
    std::array<std::uint64_t, largestBoardDraws> order; // sort keys, filled when drawing
};

void clearBoardBatches(BoardBatches& batches);

// Keeps one draw of cell c, the cells taken in order and each cell's tile first. A full list
// drops the draw, which no board can cause.
void addBoardDraw(BoardBatches& batches, CellIndex c, BoardDraw draw);

// Draws every kept draw under the current matrix in rounds, one bind per picture in each shape
// of a round. The posts cull their back faces; culling is off again afterwards. Leaves the
// matrix as it found it. With tintRings the tilted cubes (the landed ring blocks) are lit in the
// guide's tint.
void recordBoardBatches(BoardBatches& batches, bool tintRings = false);

} // namespace zelvo
