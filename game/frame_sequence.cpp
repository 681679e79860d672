#include "game/frame_sequence.h"

#include "game/cell_rules.h"
#include "game/falling_block.h"
#include "game/key_codes.h"
#include "game/key_controls.h"
#include "game/key_state.h"
#include "game/logic_frame.h"
#include "game/mouse_steering.h"
#include "game/pause.h"

namespace zelvo {

namespace {

// Level completion and the new board run inside the board's drawing, so the new-game panel is
// drawn over the old board and the new board shows from the next frame.
void runBoardPass(GameState& state, FrameDrawing* drawing) {
    if (drawing != nullptr) {
        drawing->beginBoard(state);
    }
    runBoardCells(state, drawing);
    checkLevelComplete(state);
    if (state.regenPending != 0) {
        if (drawing != nullptr) {
            drawing->drawNewGamePanel(state);
        }
        regenerateBoard(state);
    }
    if (drawing != nullptr) {
        drawing->endBoard(state);
    }
}

// Runs the frame, shows and answers it, and applies the keyboard controls, which act after the
// swap.
void playFrame(GameState& state, LoopHost& host) {
    runFrame(state, host.drawing(), host);
    host.present();
    host.answerFrame(state);
    applyKeyControls(state);
    host.finishFrame();
}

// A paused pass: the picture of the game as it stands, drawn at the frame's places with no rule
// step between them, so nothing of the game moves, turns, flashes or sounds.
void showStill(GameState& state, LoopHost& host) {
    clearPlayEvents(state.events); // the last frame's are answered by now
    drawStill(state, host.drawing());
    host.present();
    host.finishFrame();
}

} // namespace

void drawStill(const GameState& state, FrameDrawing* drawing) {
    if (drawing == nullptr) {
        return;
    }
    drawing->drawScenery(state);
    drawing->beginBoard(state);
    drawing->beginCells(state);
    for (int row = 1; row <= boardRows; ++row) {
        for (int column = 1; column <= boardColumns; ++column) {
            drawing->keepCell(state, row, column, boardColumns * (row - 1) + column);
        }
    }
    drawing->endCells(state);
    if (state.regenPending != 0) {
        drawing->drawNewGamePanel(state);
    }
    drawing->endBoard(state);
    drawing->drawHitFlash(state);
    drawing->drawFarScenery(state);
}

void runBoardCells(GameState& state, FrameDrawing* drawing) {
    if (drawing != nullptr) {
        drawing->beginCells(state);
    }
    state.targetCount = 0;
    for (int row = 1; row <= boardRows; ++row) {
        for (int column = 1; column <= boardColumns; ++column) {
            const CellIndex c = boardColumns * (row - 1) + column;
            if (drawing != nullptr) {
                drawing->keepCell(state, row, column, c);
            }
            applyCellRules(state, c);
        }
    }
    if (drawing != nullptr) {
        drawing->endCells(state);
    }
}

void runFrame(GameState& state, FrameDrawing* drawing, Host& host) {
    clearPlayEvents(state.events);
    advanceDecorSpin(state);
    if (drawing != nullptr) {
        drawing->drawScenery(state);
    }
    runBoardPass(state, drawing);
    if (drawing != nullptr) {
        drawing->drawHitFlash(state);
        drawing->drawFarScenery(state);
    }
    advanceHitFlash(state);
    trySpawn(state);
    gravityTick(state);
    const PointerPosition pointer = host.pointerPosition();
    steerByPointer(state, pointer.x, pointer.y);
}

PassOutcome runLoopPass(GameState& state, LoopHost& host) {
    if (!state.isActive) {
        host.waitForEvents();
    }
    if (!host.applyEvents(state)) {
        return PassOutcome::quit;
    }
    applyPauseKey(state);
    bool quit = false;
    if (state.isActive) {
        if (host.holdsPlay(state)) {
            host.showHeldPicture(state);
        } else if (state.keys[keyEscape]) {
            quit = true;
        } else if (state.paused) {
            showStill(state, host);
        } else {
            playFrame(state, host);
        }
    }
    if (state.keys[keyF1] && !host.toggleFullscreen(state)) {
        return PassOutcome::failed;
    }
    host.finishPass(state);
    finishKeyFrame(state);
    return quit ? PassOutcome::quit : PassOutcome::next;
}

} // namespace zelvo
