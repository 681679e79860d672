#include "app/panel_play.h"

#include "app/play_settings.h"

#include "game/key_codes.h"

namespace zelvo {

namespace {

struct PanelKeyOf {
    int key;
    PanelKey panelKey;
};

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
    holding = panel.open || wasOpen;
    return holding;
}

void PanelPlay::click(int x, int y, int viewWidth, int viewHeight, Settings& settings) {
    if (!panel.open) {
        return;
    }
    const PanelLayout layout = panelLayout(viewWidth, viewHeight, panelRowCount);
    addChanges(clickPanelRow(panel, settings, panelRowAt(layout, x, y)));
}

void PanelPlay::addChanges(OptionSet changed) {
    for (const PanelRow& row : panelRows()) {
        if (changed.has(row.option)) {
            changes.add(row.option);
        }
    }
}

OptionSet PanelPlay::takeChanges() {
    const OptionSet taken = changes;
    changes = {};
    return taken;
}

PanelText PanelPlay::text(const Settings& settings) {
    const auto rows = panelRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        values[i] = panelValue(settings, rows[i].option);
        lines[i] = {panelLabel(rows[i], settings.language), values[i].view(), rows[i].atNextStart};
    }
    const PanelWords& words = panelWords(settings.language);
    return {words.title, words.laterNote, words.hint, lines, panel.row};
}

void applyPanelChanges(const Settings& settings, RenderOptions& options, GameState& state) {
    options = renderOptionsFrom(settings);
    applyPlaySettings(settings, state);
}

} // namespace zelvo
