#include "draw_frame.h"

#include "backdrop.h"
#include "board_pass.h"
#include "camera.h"
#include "decor.h"
#include "game/cell_rules.h"
#include "game/falling_block.h"
#include "game/mouse_steering.h"
#include "list_numbers.h"
#include "overlays.h"
#include "shape_lists.h"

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

// Steps 6 to 9: the board, level completion and the new board, all inside the board list.
void drawBoard(GameState& state) {
    glPushMatrix();
    applyCameraTransform(state);
    glNewList(boardList, GL_COMPILE);
    recordBoardCells(state);
    checkLevelComplete(state);
    if (state.regenPending != 0) {
        recordNewGameOverlay(state.textureSet);
        regenerateBoard(state);
    }
    glEndList();
    glCallList(boardList);
    glPopMatrix();
}

} // namespace

bool drawFrame(GameState& state, const RenderOptions& options) {
    clearPlayEvents(state.events);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    drawDecor(state);
    drawBackdrop(state.textureSet, options.backdrop);
    drawGround(state);
    recordShapeLists();
    drawBoard(state);
    drawHitFlash(state);
    trySpawn(state);
    gravityTick(state);
    steerByMouse(state);
    return true;
}

} // namespace zelvo
