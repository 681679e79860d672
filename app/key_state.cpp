#include "key_state.h"

namespace zelvo {

namespace {

struct TapBook {
    std::array<bool, keyCount> pressedThisFrame{}; // went down since the last checks
    std::array<bool, keyCount> releaseDue{};       // released since, to clear after the checks
};

// One key-down table is fed at a time, so one record of its taps serves the whole run.
TapBook taps;

bool isKey(int key) { return key >= 0 && key < keyCount; }

} // namespace

void pressKey(GameState& state, int key) {
    if (!isKey(key)) {
        return;
    }
    if (!state.keys[key]) {
        taps.pressedThisFrame[key] = true;
    }
    state.keys[key] = true;
    taps.releaseDue[key] = false;
}

void releaseKey(GameState& state, int key) {
    if (!isKey(key)) {
        return;
    }
    if (taps.pressedThisFrame[key]) {
        taps.releaseDue[key] = true;
        return;
    }
    state.keys[key] = false;
}

void releaseAllKeys(GameState& state) {
    state.keys.fill(false);
    taps = TapBook{};
}

void finishKeyFrame(GameState& state) {
    for (int key = 0; key < keyCount; ++key) {
        if (taps.releaseDue[key]) {
            state.keys[key] = false;
        }
    }
    taps = TapBook{};
}

} // namespace zelvo
