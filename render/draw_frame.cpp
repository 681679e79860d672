#include "draw_frame.h"

#include "assets/list_numbers.h"
#include "backdrop.h"
#include "board_pass.h"
#include "camera.h"
#include "decor.h"
#include "overlays.h"
#include "shape_lists.h"

#include "game/frame_sequence.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

void drawGround(const GameState& state) {
    glPushMatrix();
    applyCameraTransform(state);
    recordSlabList(state.textureSet);
    glCallList(slabList);
    glPopMatrix();
}

} // namespace

void SceneDrawing::drawScenery(const GameState& state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    drawDecor(state);
    drawBackdrop(state.textureSet, options.backdrop);
    drawGround(state);
    recordShapeLists();
}

void SceneDrawing::beginBoard(const GameState& state) {
    glPushMatrix();
    applyCameraTransform(state);
    glNewList(boardList, GL_COMPILE);
}

void SceneDrawing::beginCells(const GameState&) { beginBoardCells(); }

void SceneDrawing::endCells(const GameState&) { recordKeptCells(); }

void SceneDrawing::recordCell(const GameState& state, int row, int column, CellIndex c) {
    keepBoardCell(state, row, column, c);
}

void SceneDrawing::recordNewGamePanel(const GameState& state) {
    recordNewGameOverlay(state.textureSet);
}

void SceneDrawing::endBoard(const GameState&) {
    glEndList();
    glCallList(boardList);
    glPopMatrix();
}

void SceneDrawing::drawHitFlash(const GameState& state) { zelvo::drawHitFlash(state); }

bool drawFrame(GameState& state, Host& host, const RenderOptions& options) {
    SceneDrawing drawing(options);
    runFrame(state, &drawing, host);
    return true;
}

void recordBoardCells(GameState& state) {
    SceneDrawing drawing;
    runBoardCells(state, &drawing);
}

} // namespace zelvo
