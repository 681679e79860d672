#include "game/mouse_steering.h"

#include "game/steering.h"

namespace zelvo {

namespace {

// One movement seen: counts, and every mouseSteps-th counted movement steers.
void countMovement(GameState& state, Direction direction) {
    ++state.inputTimer;
    if (state.inputTimer > state.mouseSteps - 1) {
        state.inputTimer = 0;
        steerCursor(state, direction);
    }
}

} // namespace

// Each check stores the new coordinate, so per frame at most one horizontal and one vertical
// movement counts.
void steerByPointer(GameState& state, int x, int y) {
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    if (state.lastMouseX > px) {
        countMovement(state, Direction::Left);
        state.lastMouseX = px;
    }
    if (px > state.lastMouseX) {
        countMovement(state, Direction::Right);
        state.lastMouseX = px;
    }
    if (state.lastMouseY > py) {
        countMovement(state, Direction::Up);
        state.lastMouseY = py;
    }
    if (py > state.lastMouseY) {
        countMovement(state, Direction::Down);
        state.lastMouseY = py;
    }
}

} // namespace zelvo
