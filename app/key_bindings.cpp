/*
 * Edits, parses and prints the key lists that actions hold, and flattens them into a table that
 * sends each physical key to a game key. A list is packed from the front and its first 0 ends it,
 * so code that removes a key must close the gap. setActionKeys and bindKey both keep a key from
 * serving two actions, the first by taking it away from the others, the second by swapping.
 * Bindings take effect through routesFor, whose table is a snapshot to be rebuilt after a change.
 */
#include "app/key_bindings.h"

#include "app/key_names.h"

#include "game/key_codes.h"

#include <algorithm>

namespace zelvo {

namespace {

constexpr std::string_view blanks = " \t";
constexpr std::string_view noKeysWord = "none";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isNoKeysWord(std::string_view word) {
    if (word.size() != noKeysWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] + 32) : word[i];
        if (c != noKeysWord[i]) {
            return false;
        }
    }
    return true;
}

// Shifts later keys forward and fills the tail with 0. With key 0 it removes nothing but gaps.
void removeKey(ActionKeys& list, int key) {
    auto end = std::remove(list.keys.begin(), list.keys.end(), static_cast<std::uint8_t>(key));
    std::fill(end, list.keys.end(), std::uint8_t{0});
}

bool isLetterOrDigit(int key) {
    return (key >= keyOf('A') && key <= keyOf('Z')) || (key >= keyOf('0') && key <= keyOf('9'));
}

// Relies on the arrow codes lying together between keyLeft and keyDown.
bool isArrow(int key) { return key >= keyLeft && key <= keyDown; }

std::size_t indexOf(KeyAction action) { return static_cast<std::size_t>(action); }

} // namespace

// The end test comes first, so asking for key 0 gives false even on an empty list.
bool ActionKeys::has(int key) const {
    for (std::uint8_t k : keys) {
        if (k == 0) {
            return false;
        }
        if (k == key) {
            return true;
        }
    }
    return false;
}

// All or nothing: an unknown name, a repeated key or one key too many fails the whole value and
// leaves `out` as it was.
bool parseKeyList(std::string_view value, ActionKeys& out) {
    value = trimmed(value);
    if (isNoKeysWord(value)) {
        out = ActionKeys{};
        return true;
    }
    ActionKeys list;
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = value.find(',');
        const int key = keyNamed(trimmed(value.substr(0, comma)));
        if (key == noKeyName || key <= 0 || key >= keyCount || list.has(key) ||
            count == maxKeysPerAction) {
            return false;
        }
        list.keys[count++] = static_cast<std::uint8_t>(key);
        if (comma == std::string_view::npos) {
            break;
        }
        value.remove_prefix(comma + 1);
    }
    out = list;
    return true;
}

KeyListText keyListText(const ActionKeys& keys) {
    KeyListText out;
    const auto put = [&](std::string_view text) {
        // Text that does not fit is cut short, and the last character of the buffer is never
        // written.
        const std::size_t room = out.text.size() - 1 - out.length;
        const std::size_t n = std::min(room, text.size());
        std::copy_n(text.begin(), n, out.text.begin() + static_cast<std::ptrdiff_t>(out.length));
        out.length += n;
    };
    if (keys.empty()) {
        put(noKeysWord);
        return out;
    }
    for (std::size_t i = 0; i < maxKeysPerAction && keys.keys[i] != 0; ++i) {
        if (i > 0) {
            put(", ");
        }
        put(keyName(keys.keys[i]));
    }
    return out;
}

void setActionKeys(KeyBindings& bindings, KeyAction action, const ActionKeys& keys) {
    for (std::uint8_t key : keys.keys) {
        if (key == 0) {
            break;
        }
        for (ActionKeys& other : bindings) {
            removeKey(other, key);
        }
    }
    bindings[indexOf(action)] = keys;
}

// With this action on A, B and another on C, D, binding C leaves this one with C alone and the
// other with A, D; B becomes free.
KeySwap bindKey(KeyBindings& bindings, KeyAction action, int key) {
    ActionKeys& own = bindings[indexOf(action)];
    KeySwap swap;
    // A key out of range, or already the action's only key, changes nothing and reports no swap.
    if (key <= 0 || key >= keyCount || (own.keys[0] == key && own.keys[1] == 0)) {
        return swap;
    }
    const std::uint8_t oldFirst = own.keys[0];
    KeyAction holder{};
    if (actionOfKey(bindings, key, holder) && holder != action) {
        ActionKeys& theirs = bindings[indexOf(holder)];
        std::replace(theirs.keys.begin(), theirs.keys.end(), static_cast<std::uint8_t>(key),
                     oldFirst);
        removeKey(theirs, 0); // when the action had no key to give, close the gap
        swap = {true, holder};
    }
    own = ActionKeys{};
    own.keys[0] = static_cast<std::uint8_t>(key);
    return swap;
}

// Leaves `action` untouched when it returns false.
bool actionOfKey(const KeyBindings& bindings, int key, KeyAction& action) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (key > 0 && bindings[i].has(key)) {
            action = static_cast<KeyAction>(i);
            return true;
        }
    }
    return false;
}

KeyRoutes routesFor(const KeyBindings& bindings) {
    KeyRoutes routes;
    for (int key = 0; key < keyCount; ++key) {
        routes.to[static_cast<std::size_t>(key)] = static_cast<std::int16_t>(key);
    }
    // Unbound, the keys the game never had stay out of the table, as they always were.
    for (std::size_t i = 0; i < namedKeyCount(); ++i) {
        const int key = namedKey(i).key;
        if (!isLetterOrDigit(key) && !isArrow(key)) {
            routes.to[static_cast<std::size_t>(key)] = -1;
        }
    }
    // A game key no longer acts by itself; only the bindings below can lead to it.
    for (int key : actionKeys) {
        routes.to[static_cast<std::size_t>(key)] = -1;
    }
    // Must come last, since it overwrites the -1 entries set above for keys that are bound.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        for (std::uint8_t key : bindings[i].keys) {
            if (key == 0) {
                break;
            }
            routes.to[key] = static_cast<std::int16_t>(actionKeys[i]);
        }
    }
    return routes;
}

// Codes outside the table give -1, the same answer as an unrouted key.
int routedKey(const KeyRoutes& routes, int key) {
    return key >= 0 && key < keyCount ? routes.to[static_cast<std::size_t>(key)] : -1;
}

} // namespace zelvo
