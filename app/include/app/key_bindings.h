// Which keys set off each action of the controls: the player's choice, read from the settings
// file and changed in the options panel. The keys are the game key codes of app/key_names.h.
// A key sets off one action at most; a key bound to none keeps its own meaning, except that
// an action's own key (game/key_actions.h) does nothing once the action has moved away from it.
#pragma once

#include "game/key_actions.h"
#include "game/key_book.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelvo {

constexpr std::size_t maxKeysPerAction = 4;

struct ActionKeys {
    std::array<std::uint8_t, maxKeysPerAction> keys{}; // the first 0 ends the list

    bool has(int key) const;
    bool empty() const { return keys[0] == 0; }
    bool operator==(const ActionKeys&) const = default;
};

using KeyBindings = std::array<ActionKeys, keyActionCount>; // in KeyAction's order

constexpr KeyBindings designBindings() {
    KeyBindings bindings{};
    for (std::size_t i = 0; i < keyActionCount; ++i) {
        bindings[i].keys[0] = static_cast<std::uint8_t>(actionKeys[i]);
    }
    return bindings;
}

// The key list of a settings line: names separated by commas ("Q, Left"), or "none". False,
// leaving `out` alone, for an unknown name, a repeated one, an empty one or too many.
bool parseKeyList(std::string_view value, ActionKeys& out);

// The settings line's value for a list: the names joined by ", ", or "none".
struct KeyListText {
    std::array<char, 64> text{};
    std::size_t length = 0;
    std::string_view view() const { return {text.data(), length}; }
};
KeyListText keyListText(const ActionKeys& keys);

// Gives the action the keys `keys` and takes them from every other action: what a line of the
// file does, so that a later line decides where a key goes.
void setActionKeys(KeyBindings& bindings, KeyAction action, const ActionKeys& keys);

// What the options panel does when the player presses `key` for `action`: the action gets that
// key alone, and an action that had it gets the action's old first key in its place, so no key
// is doubled and no action is left without one it had. Returns the other action, when one gave
// its key up.
struct KeySwap {
    bool swapped = false;
    KeyAction with{};
};
KeySwap bindKey(KeyBindings& bindings, KeyAction action, int key);

// The action a key is bound to; false when none.
bool actionOfKey(const KeyBindings& bindings, int key, KeyAction& action);

// Where each key goes in the key-down table: noKey (-1) for nowhere.
struct KeyRoutes {
    std::array<std::int16_t, keyCount> to{};
};
KeyRoutes routesFor(const KeyBindings& bindings);

// A key code outside 0..keyCount-1 goes nowhere.
int routedKey(const KeyRoutes& routes, int key);

} // namespace zelvo
