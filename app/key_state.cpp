#include "key_state.h"

#include <bitset>

namespace zelvo {

namespace {

struct TapBook {
    std::array<bool, keyCount> pressedThisFrame{}; // went down since the last checks
    std::array<bool, keyCount> releaseDue{};       // released since, to clear after the checks
};

// One key-down table is fed at a time, so one record of its taps and holds serves the whole run.
TapBook taps;
std::array<std::bitset<keyCount>, keySourceCount> holds;

bool isKey(int key) { return key >= 0 && key < keyCount; }
bool isSource(int source) { return source >= 0 && source < keySourceCount; }

bool anyoneHolds(int key) {
    for (const std::bitset<keyCount>& source : holds) {
        if (source[key]) {
            return true;
        }
    }
    return false;
}

} // namespace

void pressKey(GameState& state, int key, int source) {
    if (!isKey(key) || !isSource(source)) {
        return;
    }
    holds[source][key] = true;
    if (!state.keys[key]) {
        taps.pressedThisFrame[key] = true;
    }
    state.keys[key] = true;
    taps.releaseDue[key] = false;
}

void releaseKey(GameState& state, int key, int source) {
    if (!isKey(key) || !isSource(source)) {
        return;
    }
    holds[source][key] = false;
    if (anyoneHolds(key)) {
        return;
    }
    if (taps.pressedThisFrame[key]) {
        taps.releaseDue[key] = true;
        return;
    }
    state.keys[key] = false;
}

void releaseSourceKeys(GameState& state, int source) {
    if (!isSource(source)) {
        return;
    }
    for (int key = 0; key < keyCount; ++key) {
        if (holds[source][key]) {
            releaseKey(state, key, source);
        }
    }
}

void releaseAllKeys(GameState& state) {
    state.keys.fill(false);
    taps = TapBook{};
    for (std::bitset<keyCount>& source : holds) {
        source.reset();
    }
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
