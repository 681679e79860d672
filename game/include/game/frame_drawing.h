// The drawing a frame does between its rule steps. The frame calls these at fixed places (see
// frame_sequence.h); a caller that only plays the rules passes none.
#pragma once

#include "game/game_state.h"

namespace zelvo {

class FrameDrawing {
public:
    // Clears the picture and draws the decor (with this frame's spin); prepares the shapes the
    // board is built of.
    virtual void drawScenery(const GameState& state) = 0;
    // Before the board pass: the board's place in the picture.
    virtual void beginBoard(const GameState& state) = 0;
    // Around the cells of the board pass: before the first, and after the last cell's rules.
    virtual void beginCells(const GameState& state) = 0;
    virtual void endCells(const GameState& state) = 0;
    // Keeps what cell c (row and column 1..28) shows just before its rules run; the kept cells
    // are drawn at endCells.
    virtual void keepCell(const GameState& state, int row, int column, CellIndex c) = 0;
    // In a frame with a new board due, after level completion and before the new board is dealt.
    virtual void drawNewGamePanel(const GameState& state) = 0;
    // After the board pass and the panel: the board is finished.
    virtual void endBoard(const GameState& state) = 0;
    // Draws the flash plank while a flash runs, before the flash is counted on.
    virtual void drawHitFlash(const GameState& state) = 0;
    // Last, after the flash: the backdrop and the slab, which lie behind all the rest, in the
    // texture variant the frame began with.
    virtual void drawFarScenery(const GameState& state) = 0;

protected:
    ~FrameDrawing() = default;
};

} // namespace zelvo
