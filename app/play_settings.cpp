/*
 * Copies the stored settings into the two forms play uses: a fresh RenderOptions for drawing, and
 * three fields set directly on a GameState. Neither function remembers anything, so a later change
 * to the settings shows only after they are called again.
 */
#include "app/play_settings.h"

namespace zelvo {

RenderOptions renderOptionsFrom(const Settings& settings) {
    RenderOptions options;
    options.backdrop =
        settings.backdrop == BackdropMode::wide ? BackdropFit::wide : BackdropFit::classic;
    options.guide = settings.guide;
    options.counter = settings.counter;
    options.language = settings.language == Language::en ? TextLanguage::en : TextLanguage::ru;
    // The three texts depend on both the bindings and the language, so a change to either makes
    // the earlier options stale.
    options.keyHelp = keyHelpTextFor(settings.keyBindings, settings.language);
    options.controlHint = controlHintTextFor(settings.keyBindings, settings.language);
    options.newGame = newGameTextFor(settings.keyBindings, settings.language);
    return options;
}

void applyPlaySettings(const Settings& settings, GameState& state) {
    state.responsiveKeys = settings.keys == KeyRepeat::responsive;
    state.fallSpeed = settings.fallSpeed;
    state.mouseSteps = settings.mouseSteps;
}

} // namespace zelvo
