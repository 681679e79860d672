// What each key of the controls does, and the key it has when the player binds nothing else.
// The key-down table is indexed by these keys, so the rules and the replays never see which
// physical key the player chose: the platform layer routes a bound key to its action's key.
#pragma once

#include "game/key_codes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zelvo {

enum class KeyAction : std::uint8_t {
    left,
    right,
    up,
    down,
    turnLeft,
    turnRight,
    tiltUp,
    tiltDown,
    colour,
    newGame,
    level1,
    level2,
    level3,
    level4,
    jump,
    select,
    board,
};

constexpr std::size_t keyActionCount = 17;

// In KeyAction's order.
constexpr std::array<int, keyActionCount> actionKeys = {
    keyLeft,    keyRight,   keyUp,      keyDown,    keyOf('O'), keyOf('P'),
    keyOf('I'), keyOf('K'), keyOf('Y'), keyOf('D'), keyOf('1'), keyOf('2'),
    keyOf('3'), keyOf('4'), keyOf('M'), keyOf('T'), keyOf('N'),
};

constexpr int actionKey(KeyAction action) { return actionKeys[static_cast<std::size_t>(action)]; }

} // namespace zelvo
