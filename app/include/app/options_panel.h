// The options panel: every option of the settings file on a row of its own with its value, in
// Russian or English as the language option says. The arrows move between the rows, Left, Right
// and Enter change the chosen one; Tab or Escape closes. This is the panel's logic alone: the
// keys it is given come from the keyboard, the pad or the mouse, and what it changed is for the
// caller to apply and save.
#pragma once

#include "app/settings.h"

#include <array>
#include <span>
#include <string_view>

namespace zelvo {

struct PanelRow {
    SettingsOption option;
    std::string_view russian;
    std::string_view english;
    // Needs a new rendering context: takes effect at the next F1 or the next start.
    bool atNextStart;
};

// In the order the panel lists them: every option of the settings file, the key bindings last.
constexpr int panelRowCount = 31;
// The rows shown at once; the list scrolls to keep the chosen one in sight.
constexpr int panelVisibleRows = 12;
std::span<const PanelRow, panelRowCount> panelRows();

enum class PanelKey { up, down, left, right, enter, close };

constexpr int volumeStep = 10;

struct OptionsPanel {
    bool open = false;
    int row = 0;   // the chosen row, an index into panelRows()
    int first = 0; // the first row in sight
    // On a key binding's row, Left, Right, Enter or a click wait for the key to bind; Escape
    // (or any move) stops waiting.
    bool awaitingKey = false;
    KeySwap lastSwap; // what the last binding took its key from, shown until the next key
    int lastKey = 0;
};

// Acts on one key; returns the options it changed (none for a move or a close).
OptionSet pressPanelKey(OptionsPanel& panel, Settings& settings, PanelKey key);

// A click on a row chooses it and changes it as Enter does.
OptionSet clickPanelRow(OptionsPanel& panel, Settings& settings, int row);

// The key pressed while the panel waits for one: the chosen row's action takes it, and an action
// that had it takes the old key in exchange. Returns the bindings it changed.
OptionSet bindAwaitedKey(OptionsPanel& panel, Settings& settings, int key);

// The action of a key binding's row; false for the other rows.
bool rowAction(SettingsOption option, KeyAction& action);

// The option's value as the panel shows it, in the settings' language.
struct PanelValue {
    std::array<char, 64> text{};
    std::string_view view() const { return text.data(); }
};
PanelValue panelValue(const Settings& settings, SettingsOption option);

// The hint while the panel waits for a key, or after a key moved from another action:
// "Q" was "Turn left"'s: swapped.
PanelValue panelNotice(const OptionsPanel& panel, Language language);

std::string_view panelLabel(const PanelRow& row, Language language);

// The panel's fixed lines in the settings' language.
struct PanelWords {
    std::string_view title;
    std::string_view hint;      // which keys do what
    std::string_view laterNote; // what the mark on the later rows means
    std::string_view awaiting;  // the value of a row waiting for its key
};
const PanelWords& panelWords(Language language);

} // namespace zelvo
