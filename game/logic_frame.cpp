#include "logic_frame.h"

#include "cell_rules.h"
#include "falling_block.h"
#include "key_controls.h"
#include "mouse_steering.h"

namespace zelvo {

void advanceDecorSpin(GameState& state) {
    state.decorSpin += decorSpinStep;
    if (state.decorSpin > decorSpinLimit) {
        state.decorSpin = 0.0f;
    }
}

void advanceHitFlash(GameState& state) {
    if (state.hitFlash > 0) {
        ++state.hitFlash;
        if (state.hitFlash > hitFlashFrames) {
            state.hitFlash = 0;
        }
    }
}

void runLogicFrame(GameState& state, int pointerX, int pointerY) {
    clearPlayEvents(state.events);
    advanceDecorSpin(state);
    state.targetCount = 0;
    for (CellIndex c = 1; c <= boardCells; ++c) {
        applyCellRules(state, c);
    }
    checkLevelComplete(state);
    if (state.regenPending != 0) {
        regenerateBoard(state);
    }
    advanceHitFlash(state);
    trySpawn(state);
    gravityTick(state);
    steerByPointer(state, pointerX, pointerY);
    applyKeyControls(state);
}

} // namespace zelvo
