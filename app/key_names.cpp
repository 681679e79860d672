/*
 * Turns key codes into printable names and back over one virtual list: the 26 letters, then the 10
 * digits, then the table of other keys. The joined list is never stored; an index is resolved to
 * its entry on demand. Both lookups walk the indexes from 0 and return the first match, so a name
 * taken from the list leads back to a code in it. A miss gives noKeyName for a name and an empty
 * view for a code.
 */
#include "app/key_names.h"

#include "game/key_codes.h"

#include <array>
#include <iterator>

namespace zelvo {

namespace {

// Letters and digits are their own codes; the others take the classic desktop virtual-key
// numbers, beside the arrows'.
constexpr NamedKey extraKeys[] = {
    {keyLeft, "Left"},    {keyRight, "Right"},   {keyUp, "Up"},       {keyDown, "Down"},
    {0x08, "Backspace"},  {0x20, "Space"},       {0x21, "PageUp"},    {0x22, "PageDown"},
    {0x23, "End"},        {0x24, "Home"},        {0x2D, "Insert"},    {0x2E, "Delete"},
    {0x60, "Keypad 0"},   {0x61, "Keypad 1"},    {0x62, "Keypad 2"},  {0x63, "Keypad 3"},
    {0x64, "Keypad 4"},   {0x65, "Keypad 5"},    {0x66, "Keypad 6"},  {0x67, "Keypad 7"},
    {0x68, "Keypad 8"},   {0x69, "Keypad 9"},    {0x6A, "Keypad *"},  {0x6B, "Keypad +"},
    {0x6D, "Keypad -"},   {0x6E, "Keypad ."},    {0x6F, "Keypad /"},  {0x73, "F4"},
    {0x74, "F5"},         {0x75, "F6"},          {0x76, "F7"},        {0x77, "F8"},
    {0x78, "F9"},         {0x79, "F10"},         {0x7A, "F11"},       {0x7B, "F12"},
    {0xA0, "Left Shift"}, {0xA1, "Right Shift"}, {0xA2, "Left Ctrl"}, {0xA3, "Right Ctrl"},
    {0xBB, "="},          {0xBD, "-"},           {0xBE, "."},         {0xBF, "/"},
    {0xC0, "`"},          {0xDB, "["},           {0xDC, "\\"},        {0xDD, "]"},
    {0xDE, "'"},
};

constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view digits = "0123456789";
constexpr std::size_t letterAndDigitCount = letters.size() + digits.size();

// Only ASCII letters change, whatever the locale; bytes of other scripts pass through and must
// match exactly.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::size_t namedKeyCount() { return letterAndDigitCount + std::size(extraKeys); }

// Each range is tested after taking off the length of the one before: index 28 becomes 2 and gives
// the digit 2, index 36 becomes 0 and gives Left. Past the end it returns noKeyName with an empty
// name.
NamedKey namedKey(std::size_t index) {
    if (index < letters.size()) {
        return {keyOf(letters[index]), letters.substr(index, 1)};
    }
    index -= letters.size();
    if (index < digits.size()) {
        return {keyOf(digits[index]), digits.substr(index, 1)};
    }
    index -= digits.size();
    return index < std::size(extraKeys) ? extraKeys[index] : NamedKey{noKeyName, {}};
}

int keyNamed(std::string_view name) {
    for (std::size_t i = 0; i < namedKeyCount(); ++i) {
        const NamedKey key = namedKey(i);
        if (sameName(name, key.name)) {
            return key.key;
        }
    }
    return noKeyName;
}

std::string_view keyName(int key) {
    for (std::size_t i = 0; i < namedKeyCount(); ++i) {
        if (namedKey(i).key == key) {
            return namedKey(i).name;
        }
    }
    return {};
}

} // namespace zelvo
