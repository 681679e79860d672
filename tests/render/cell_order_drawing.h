// The board drawn the plain way, the reference the grouped drawing is held to: cell by cell in
// the board pass's order, each shape moved to its cell's corner, a texture bind before every
// surface, the shapes drawn from corner tables of their own. Everything around the board (the
// decor, the models, the panel, the flash, the slab and the backdrop) is the game's own.
#pragma once

#include "render/draw_frame.h"

namespace zelvo::testkit {

class CellOrderDrawing final : public FrameDrawing {
public:
    explicit CellOrderDrawing(const ContextResources& textures) : scene(textures) {}

    void drawScenery(const GameState& state) override { scene.drawScenery(state); }
    void beginBoard(const GameState& state) override { scene.beginBoard(state); }
    void beginCells(const GameState&) override {}
    void endCells(const GameState&) override {}
    void keepCell(const GameState& state, int row, int column, CellIndex c) override;
    void drawNewGamePanel(const GameState& state) override { scene.drawNewGamePanel(state); }
    void endBoard(const GameState& state) override { scene.endBoard(state); }
    void drawHitFlash(const GameState& state) override { scene.drawHitFlash(state); }
    void drawFarScenery(const GameState& state) override { scene.drawFarScenery(state); }

private:
    SceneDrawing scene;
};

} // namespace zelvo::testkit
