/*
 * Each press or release first updates its source's own hold bit, then the shared key table the
 * game reads. An entry drops only when no source holds the key. If the key also went down since
 * the last finishKeyFrame, its release waits in releaseDue until that call, which then empties
 * both tap sets.
 */
#include "game/key_state.h"

namespace zelvo {

namespace {

bool isKey(int key) { return key >= 0 && key < keyCount; }
bool isSource(int source) { return source >= 0 && source < keySourceCount; }

bool anyoneHolds(const KeyBook& book, int key) {
    for (const std::bitset<keyCount>& source : book.holds) {
        if (source[key]) {
            return true;
        }
    }
    return false;
}

void forgetTaps(KeyBook& book) {
    book.pressedThisFrame.reset();
    book.releaseDue.reset();
}

} // namespace

void pressKey(GameState& state, int key, int source) {
    if (!isKey(key) || !isSource(source)) {
        return;
    }
    KeyBook& book = state.keyBook;
    book.holds[source][key] = true;
    // Must be tested before the entry is set below: auto-repeat, or a second source joining in,
    // finds it already set and makes no tap.
    if (!state.keys[key]) {
        book.pressedThisFrame[key] = true;
    }
    state.keys[key] = true;
    // Cancels a waiting release, so down, up, down within one batch leaves the key held after
    // finishKeyFrame.
    book.releaseDue[key] = false;
}

void releaseKey(GameState& state, int key, int source) {
    if (!isKey(key) || !isSource(source)) {
        return;
    }
    KeyBook& book = state.keyBook;
    book.holds[source][key] = false;
    if (anyoneHolds(book, key)) {
        return;
    }
    if (book.pressedThisFrame[key]) {
        book.releaseDue[key] = true;
        return;
    }
    state.keys[key] = false;
}

void releaseSourceKeys(GameState& state, int source) {
    if (!isSource(source)) {
        return;
    }
    for (int key = 0; key < keyCount; ++key) {
        // Going through releaseKey keeps keys that other sources hold, and lets a fresh tap last
        // through the checks.
        if (state.keyBook.holds[source][key]) {
            releaseKey(state, key, source);
        }
    }
}

void releaseAllKeys(GameState& state) {
    state.keys.fill(false);
    forgetTaps(state.keyBook);
    for (std::bitset<keyCount>& source : state.keyBook.holds) {
        source.reset();
    }
}

void finishKeyFrame(GameState& state) {
    for (int key = 0; key < keyCount; ++key) {
        if (state.keyBook.releaseDue[key]) {
            state.keys[key] = false;
        }
    }
    forgetTaps(state.keyBook);
}

} // namespace zelvo
