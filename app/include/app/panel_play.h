// The options panel in play, for the window and the headless runner alike. Tab (the pad's Guide
// button holds Tab) opens it over the held game; while it is open the arrows, Enter, Tab and
// Escape are its own, clicks go to its rows, and each change is applied to the frame's options
// and the game's record at once. Saving and sound are the caller's.
#pragma once

#include "app/options_panel.h"
#include "app/settings.h"

#include "game/game_state.h"
#include "render/options_panel_drawing.h"
#include "render/render_options.h"

#include <array>

namespace zelvo {

class PanelPlay {
public:
    // Called once a pass, before the game would play: opens, moves, changes and closes by the
    // keys pressed since the last pass. True while the pass is to hold play, which includes the
    // pass that closes the panel, so that its Escape does not quit.
    bool step(GameState& state, Settings& settings);
    // A click at a point of the drawable (y downwards) while the panel is open.
    void click(int x, int y, int viewWidth, int viewHeight, Settings& settings);

    // A turn of the mouse wheel: rows down (up when negative), as the arrows move.
    void scroll(int rows, Settings& settings);
    // While a key binding's row waits for its key, the keyboard's next bindable key is handed
    // here (see KeyboardRouting).
    bool awaitsKey() const { return panel.open && panel.awaitingKey; }
    void takeKey(int key, Settings& settings);

    bool isOpen() const { return panel.open; }
    // What the last step or click changed, then nothing until the next change.
    OptionSet takeChanges();

    // The panel's lines for the drawing, in the settings' language.
    PanelText text(const Settings& settings);

private:
    void addChanges(OptionSet changed);

    OptionsPanel panel;
    bool holding = false;
    OptionSet changes;
    std::array<PanelValue, panelVisibleRows> values{};
    std::array<PanelLine, panelVisibleRows> lines{};
    PanelValue notice;
};

// What a change does in play at once: the frame's options and the record's key repeat. Full
// screen kind and smooth edges wait for the next context.
void applyPanelChanges(const Settings& settings, RenderOptions& options, GameState& state);

} // namespace zelvo
