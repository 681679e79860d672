#include "render/draw_frame.h"

#include "assets/list_numbers.h"
#include "render/backdrop.h"
#include "render/board_pass.h"
#include "render/camera.h"
#include "render/closed_meshes.h"
#include "render/counter_overlay.h"
#include "render/decor.h"
#include "render/landing_guide.h"
#include "render/overlays.h"
#include "render/panel_lettering.h"
#include "render/pause_label.h"
#include "render/shape_lists.h"

#include "game/frame_sequence.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

void drawGround(const GameState& state, int textureSet, const ContextResources& textures) {
    glPushMatrix();
    applyCameraTransform(state);
    recordSlabList(textureSet, textures);
    beginClosedMeshes();
    glCallList(slabList);
    endClosedMeshes();
    glPopMatrix();
}

} // namespace

void SceneDrawing::drawScenery(const GameState& state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    drawDecor(state, textures, options.language,
              {!options.keyHelp.shown, !options.controlHint.shown});
    farTextureSet = state.textureSet;
    newGamePanelDrawn = false;
    recordShapeLists();
}

// The board goes straight to OpenGL. Kept in a display list, it would be compiled and stored
// in every frame only to be played back once, which costs llvmpipe a twentieth of its frame.
void SceneDrawing::beginBoard(const GameState& state) {
    glPushMatrix();
    applyCameraTransform(state);
}

void SceneDrawing::beginCells(const GameState&) { beginBoardCells(batches); }

// The guide goes over the finished board, before the panel and the flash, which cover it.
void SceneDrawing::endCells(const GameState& state) {
    drawKeptCells(batches, options.guide); // ring blocks tinted with the guide
    if (options.guide) {
        drawLandingGuide(state);
    }
}

void SceneDrawing::keepCell(const GameState& state, int row, int column, CellIndex c) {
    keepBoardCell(batches, state, textures, row, column, c);
}

void SceneDrawing::drawNewGamePanel(const GameState& state) {
    drawNewGameOverlay(state.textureSet, textures, options.language, !options.newGame.shown);
    newGamePanelDrawn = true;
}

void SceneDrawing::endBoard(const GameState&) { glPopMatrix(); }

void SceneDrawing::drawHitFlash(const GameState& state) { zelvo::drawHitFlash(state, textures); }

// The slab and the backdrop lie behind everything else, so they come last: wherever the board,
// the panel or the flash already covers a pixel, the depth test turns them away before they are
// shaded, and on llvmpipe that is a large share of the frame's work. The picture stays the same
// because every tie in depth goes the way it went when they came first, before the board: they
// are drawn in the reverse of that order (the backdrop last, the slab's faces last to first),
// and only where they are strictly nearer, since a later surface used to win a tie.
void SceneDrawing::drawFarScenery(const GameState& state) {
    glDepthFunc(GL_LESS);
    drawGround(state, farTextureSet, textures);
    drawBackdrop(farTextureSet, options.backdrop, textures);
    glDepthFunc(GL_LEQUAL);
    // Lettering lies over the whole finished picture.
    drawPanelLettering(LetteredPanel::keyHelp, options.keyHelp, textures);
    drawPanelLettering(LetteredPanel::controlHint, options.controlHint, textures);
    if (newGamePanelDrawn) {
        drawPanelLettering(LetteredPanel::newGame, options.newGame, textures);
    }
    if (options.counter) {
        drawCounter(state, textures, options.language);
    }
    if (state.paused) {
        drawPauseLabel(textures, options.language);
    }
}

void drawFrame(GameState& state, Host& host, const ContextResources& textures,
               const RenderOptions& options) {
    SceneDrawing drawing(textures, options);
    runFrame(state, &drawing, host);
}

void recordBoardCells(GameState& state, const ContextResources& textures) {
    SceneDrawing drawing(textures);
    runBoardCells(state, &drawing);
}

} // namespace zelvo
