// The keys a player may bind, by the names SDL gives them, and the game key code each one sets
// in the key-down table before the bindings route it to an action. Escape, F1, F2, F3, Tab,
// Pause and Enter keep the game's own meanings and have no name here, so they cannot be bound;
// nor can Alt, whose presses belong to the desktop, nor "," and ";", which the settings file
// reads as a separator and a comment.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelvo {

// The key with this name, without regard to case; noKeyName when none.
constexpr int noKeyName = -1;
int keyNamed(std::string_view name);

// The name of a bindable key, or an empty view.
std::string_view keyName(int key);

// Every bindable key, for those that walk them all.
struct NamedKey {
    int key;
    std::string_view name;
};
std::size_t namedKeyCount();
NamedKey namedKey(std::size_t index);

} // namespace zelvo
