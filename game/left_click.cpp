#include "game/left_click.h"

namespace zelvo {

void countLeftClick(GameState& state) {
    if (state.paused) {
        return; // a paused game takes no input of play
    }
    ++state.inputTimer;
    if (state.inputTimer > clickThreshold) {
        // An armed M (mode 5) stays armed: the cycle only walks 0, 1 and 2.
        if (state.clickMode >= 0 && state.clickMode <= 2) {
            state.clickMode = (state.clickMode + 1) % 3;
        }
        state.inputTimer = 0;
    }
}

} // namespace zelvo
