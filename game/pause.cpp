/*
 * Reads the tap bit before finishKeyFrame clears it, so holding toggles once.
 */
#include "game/pause.h"

#include "game/key_codes.h"

namespace zelvo {

void applyPauseKey(GameState& state) {
    if (state.keyBook.pressedThisFrame[keyPause]) {
        state.paused = !state.paused;
    }
}

} // namespace zelvo
