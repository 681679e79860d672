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

void drawGround(const GameState& state, const ContextResources& textures) {
    glPushMatrix();
    applyCameraTransform(state);
    recordSlabList(state.textureSet, textures);
    glCallList(slabList);
    glPopMatrix();
}

} // namespace

void SceneDrawing::drawScenery(const GameState& state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    drawDecor(state, textures);
    drawBackdrop(state.textureSet, options.backdrop, textures);
    drawGround(state, textures);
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
    keepBoardCell(state, textures, row, column, c);
}

void SceneDrawing::recordNewGamePanel(const GameState& state) {
    recordNewGameOverlay(state.textureSet, textures);
}

void SceneDrawing::endBoard(const GameState&) {
    glEndList();
    glCallList(boardList);
    glPopMatrix();
}

void SceneDrawing::drawHitFlash(const GameState& state) { zelvo::drawHitFlash(state, textures); }

bool drawFrame(GameState& state, Host& host, const ContextResources& textures,
               const RenderOptions& options) {
    SceneDrawing drawing(textures, options);
    runFrame(state, &drawing, host);
    return true;
}

void recordBoardCells(GameState& state, const ContextResources& textures) {
    SceneDrawing drawing(textures);
    runBoardCells(state, &drawing);
}

} // namespace zelvo
