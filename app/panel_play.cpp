/*
 * Connects the options panel to the running game: it feeds key presses, clicks and the wheel to
 * the panel, gathers the changed options and prepares the text to draw. step runs once a pass and
 * must come before the key book's presses are cleared, or it would miss them. Changes pile up
 * until takeChanges hands them over.
 */
#include "app/panel_play.h"

#include "app/play_settings.h"

#include "game/key_codes.h"

namespace zelvo {

namespace {

struct PanelKeyOf {
    int key;
    PanelKey panelKey;
};

// Presses made in the same pass are answered in this order. Closing comes first, so an arrow
// pressed together with Tab on an open panel no longer moves the row.
constexpr PanelKeyOf panelKeys[] = {
    {keyTab, PanelKey::close},   {keyEscape, PanelKey::close}, {keyUp, PanelKey::up},
    {keyDown, PanelKey::down},   {keyLeft, PanelKey::left},    {keyRight, PanelKey::right},
    {keyEnter, PanelKey::enter},
};

} // namespace

bool PanelPlay::step(GameState& state, Settings& settings) {
    const bool wasOpen = panel.open;
    for (const PanelKeyOf& k : panelKeys) {
        const int key = k.key;
        // Presses since the last pass, taps and quick repeats included.
        if (!state.keyBook.pressedThisFrame[static_cast<std::size_t>(key)]) {
            continue;
        }
        if (!panel.open) {
            panel.open = key == keyTab;
            if (panel.open) {
                break; // what else was pressed with it was meant for the game
            }
            continue;
        }
        if (key == keyEscape) {
            state.keys[keyEscape] = false; // answered here: the game does not see it
        }
        addChanges(pressPanelKey(panel, settings, k.panelKey));
    }
    // The pass that closes the panel still counts as held, so the caller can tell it from one in
    // which the panel was never open.
    holding = panel.open || wasOpen;
    return holding;
}

void PanelPlay::click(int x, int y, int viewWidth, int viewHeight, Settings& settings) {
    if (!panel.open) {
        return;
    }
    const PanelLayout layout = panelLayout(viewWidth, viewHeight, panelVisibleRows);
    const int row = panelRowAt(layout, x, y);
    if (row >= 0) {
        // The hit row counts from the top of the window: row 2 with first at 6 is row 8 of the
        // table.
        addChanges(clickPanelRow(panel, settings, panel.first + row));
    }
}

// Positive rows go down and negative ones up, wrapping at the ends. Moving changes no setting, so
// the returned sets are dropped; it does end a wait for a key.
void PanelPlay::scroll(int rows, Settings& settings) {
    if (!panel.open) {
        return;
    }
    for (int i = 0; i < rows; ++i) {
        pressPanelKey(panel, settings, PanelKey::down);
    }
    for (int i = 0; i > rows; --i) {
        pressPanelKey(panel, settings, PanelKey::up);
    }
}

void PanelPlay::takeKey(int key, Settings& settings) {
    addChanges(bindAwaitedKey(panel, settings, key));
}

void PanelPlay::addChanges(OptionSet changed) {
    for (const PanelRow& row : panelRows()) {
        if (changed.has(row.option)) {
            changes.add(row.option);
        }
    }
}

// Empties the store as it hands it over, so each change is delivered once.
OptionSet PanelPlay::takeChanges() {
    const OptionSet taken = changes;
    changes = {};
    return taken;
}

// The values and the notice are kept in members because the returned text holds views into them;
// it is good only until the next call and while this object lives.
PanelText PanelPlay::text(const Settings& settings) {
    const auto rows = panelRows();
    const PanelWords& words = panelWords(settings.language);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t r = static_cast<std::size_t>(panel.first) + i;
        values[i] = panelValue(settings, rows[r].option);
        const bool waits = panel.awaitingKey && static_cast<int>(r) == panel.row;
        lines[i] = {panelLabel(rows[r], settings.language),
                    waits ? words.awaiting : values[i].view(), rows[r].atNextStart};
    }
    notice = panelNotice(panel, settings.language);
    const std::string_view hint = notice.view().empty() ? words.hint : notice.view();
    return {words.title,
            words.laterNote,
            hint,
            lines,
            panel.row - panel.first,
            panel.first > 0,
            panel.first + panelVisibleRows < panelRowCount};
}

void applyPanelChanges(const Settings& settings, RenderOptions& options, GameState& state) {
    // The options are rebuilt whole from the settings, so a value put into them elsewhere does not
    // survive this call.
    options = renderOptionsFrom(settings);
    applyPlaySettings(settings, state);
}

} // namespace zelvo
