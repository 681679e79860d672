// The state's single-valued fields by name, in one list. The replay digest, the run's trail and
// their tests walk it, so a field added here is written, folded and checked everywhere. The
// board's layers, the random state and the key table are written beside it as what they are.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Calls visit(name, field) for each field, in the order the digest writes them; State is
// GameState or const GameState.
template <typename State, typename Visit>
void forEachStateField(State& state, Visit&& visit) {
    visit("level", state.level);
    visit("textureSet", state.textureSet);
    visit("targetCount", state.targetCount);
    visit("pieceHeight", state.pieceHeight);
    visit("pieceCell", state.pieceCell);
    visit("cursorCell", state.cursorCell);
    visit("hitFlash", state.hitFlash);
    visit("regenPending", state.regenPending);
    visit("fallTimer", state.fallTimer);
    visit("fallDelay", state.fallDelay);
    visit("inputTimer", state.inputTimer);
    visit("clickMode", state.clickMode);
    visit("cameraYaw", state.cameraYaw);
    visit("cameraPitch", state.cameraPitch);
    visit("cameraDistance", state.cameraDistance);
    visit("decorSpin", state.decorSpin);
    visit("lastMouseX", state.lastMouseX);
    visit("lastMouseY", state.lastMouseY);
    visit("completionRepeats", state.completionRepeats);
    visit("responsiveKeys", state.responsiveKeys);
    visit("isActive", state.isActive);
    visit("isFullscreen", state.isFullscreen);
    visit("squaresCleared", state.squaresCleared);
    visit("blocksLanded", state.blocksLanded);
    visit("fallSpeed", state.fallSpeed);
    visit("mouseSteps", state.mouseSteps);
    visit("paused", state.paused);
}

} // namespace zelvo
