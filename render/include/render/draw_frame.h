// The scene's drawing of a frame, and one frame drawn.
#pragma once

#include "render/board_batches.h"
#include "render/render_options.h"

#include "assets/context_resources.h"

#include "game/frame_drawing.h"
#include "game/game_state.h"
#include "game/host.h"

namespace zelvo {

// What a frame draws, at the places the frame sequence (game/frame_sequence.h) gives it. Needs
// a current rendering context prepared by initScene.
class SceneDrawing final : public FrameDrawing {
public:
    explicit SceneDrawing(const ContextResources& textures, const RenderOptions& options = {})
        : textures(textures), options(options) {}

    void drawScenery(const GameState& state) override;
    void beginBoard(const GameState& state) override;
    void beginCells(const GameState& state) override;
    void endCells(const GameState& state) override;
    void keepCell(const GameState& state, int row, int column, CellIndex c) override;
    void drawNewGamePanel(const GameState& state) override;
    void endBoard(const GameState& state) override;
    void drawHitFlash(const GameState& state) override;
    void drawFarScenery(const GameState& state) override;

    const ContextResources& textures;
    RenderOptions options;

private:
    int farTextureSet = 0; // as the frame began: a completion in the board pass may change it
    BoardBatches batches;  // what the board pass keeps of each cell until its last cell
    bool newGamePanelDrawn = false; // this frame, so its lettering goes over the picture too
};

// One frame with drawing. The rule steps run at fixed places between the drawing steps, and that
// order shows on screen: the board is drawn before the rules that follow it, so spawn, gravity,
// steering and a new board show next frame.
void drawFrame(GameState& state, Host& host, const ContextResources& textures,
               const RenderOptions& options = {});

// The board pass's cells and rules, drawn under the current matrix, or recorded into a list the
// caller has opened; for benchmarks.
void recordBoardCells(GameState& state, const ContextResources& textures);

} // namespace zelvo
