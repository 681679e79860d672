// Who holds which key, and which taps wait for the end of the frame. It lives in the game's
// record beside the key-down table it keeps, so each game has its own.
#pragma once

#include <array>
#include <bitset>

namespace zelvo {

constexpr int keyCount = 256;
constexpr int maxPads = 8;
constexpr int keyboardSource = 0;
constexpr int keySourceCount = 1 + maxPads;

// The source of the pad in slot 0..maxPads-1.
constexpr int padSource(int slot) { return 1 + slot; }

struct KeyBook {
    std::bitset<keyCount> pressedThisFrame; // went down since the last checks
    std::bitset<keyCount> releaseDue;       // released since, to clear after the checks
    std::array<std::bitset<keyCount>, keySourceCount> holds{};
};

} // namespace zelvo
