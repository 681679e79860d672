#include "game/key_controls.h"

#include "game/key_actions.h"
#include "game/steering.h"

namespace zelvo {

namespace {

constexpr int armedClickMode = 5;
constexpr int jumpCell = 91; // row 4, column 7: where the armed M key puts the cursor

void cycleTextureSet(GameState& s) {
    if (s.textureSet >= 1 && s.textureSet <= 4) {
        s.textureSet = s.textureSet % 4 + 1;
        recordPlayEvent(s.events, PlayEventKind::textureChanged);
    }
}
void yawLeft(GameState& s) { s.cameraYaw += 3.0f; }
void yawRight(GameState& s) { s.cameraYaw -= 3.0f; }
void tiltUp(GameState& s) {
    s.cameraPitch += 3.0f;
    s.fallDelay -= 1.0f;
}
void tiltDown(GameState& s) {
    s.cameraPitch -= 3.0f;
    s.fallDelay += 1.0f;
}
void steerLeft(GameState& s) { steerCursor(s, Direction::Left); }
void steerRight(GameState& s) { steerCursor(s, Direction::Right); }
void steerUp(GameState& s) { steerCursor(s, Direction::Up); }
void steerDown(GameState& s) { steerCursor(s, Direction::Down); }
void cycleClickMode(GameState& s) {
    if (s.clickMode >= 0 && s.clickMode <= 2) {
        s.clickMode = (s.clickMode + 1) % 3;
    }
}
// D asks for a new game with no level chosen yet; pressed again it withdraws the request.
void toggleNewGame(GameState& s) {
    if (s.regenPending == 0) {
        s.regenPending = 1;
        s.level = 0;
        recordPlayEvent(s.events, PlayEventKind::panelShown);
    } else {
        s.regenPending = 0;
        recordPlayEvent(s.events, PlayEventKind::panelWithdrawn);
    }
}
// The first M arms the jump; the second moves the cursor to its fixed cell.
void jumpCursor(GameState& s) {
    if (s.clickMode != armedClickMode) {
        s.clickMode = armedClickMode;
        return;
    }
    s.board.markLayer[s.cursorCell] = 0;
    s.cursorCell = jumpCell;
    s.board.markLayer[jumpCell] = 1;
    s.clickMode = 1;
}
void noAction(GameState&) {}
void chooseLevel1(GameState& s) { s.level = 1; }
void chooseLevel2(GameState& s) { s.level = 2; }
void chooseLevel3(GameState& s) { s.level = 3; }
void chooseLevel4(GameState& s) { s.level = 4; }

struct KeyControl {
    int key;
    int keyThreshold;
    void (*action)(GameState&);
};

// Tested in this order every frame; the order decides which of several held keys acts.
constexpr KeyControl keyControls[] = {
    {actionKey(KeyAction::colour), 8, cycleTextureSet},
    {actionKey(KeyAction::turnLeft), 4, yawLeft},
    {actionKey(KeyAction::turnRight), 4, yawRight},
    {actionKey(KeyAction::tiltUp), 4, tiltUp},
    {actionKey(KeyAction::tiltDown), 4, tiltDown},
    {actionKey(KeyAction::left), 4, steerLeft},
    {actionKey(KeyAction::right), 4, steerRight},
    {actionKey(KeyAction::up), 4, steerUp},
    {actionKey(KeyAction::down), 4, steerDown},
    {actionKey(KeyAction::select), 4, cycleClickMode},
    {actionKey(KeyAction::newGame), 8, toggleNewGame},
    {actionKey(KeyAction::jump), 8, jumpCursor},
    {actionKey(KeyAction::board), 8, noAction},
    {actionKey(KeyAction::level1), 4, chooseLevel1},
    {actionKey(KeyAction::level2), 4, chooseLevel2},
    {actionKey(KeyAction::level3), 4, chooseLevel3},
    {actionKey(KeyAction::level4), 4, chooseLevel4},
};

// With responsive keys a press acts in the frame it is first seen; holding on, the key counts
// like any other from the restarted counter.
bool actsNow(GameState& state, const KeyControl& control) {
    ++state.inputTimer;
    const bool fresh = state.responsiveKeys && state.keyBook.pressedThisFrame[control.key];
    return fresh || state.inputTimer > control.keyThreshold;
}

} // namespace

void applyKeyControls(GameState& state) {
    for (const KeyControl& control : keyControls) {
        if (!state.keys[control.key]) {
            continue;
        }
        if (actsNow(state, control)) {
            control.action(state);
            state.inputTimer = 0;
        }
    }
}

} // namespace zelvo
