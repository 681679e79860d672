// The few ways of drawing the frame that a player may choose; the defaults draw the game as it
// was designed. The platform layer reads them from the player's settings and hands them in.
#pragma once

#include "render/panel_lettering.h"

namespace zelvo {

enum class BackdropFit {
    classic, // the backdrop's own quad, which leaves the sides of a wide view black
    wide,    // the quad extended to every edge of the view, the picture continued with it
};

enum class TextLanguage { ru, en }; // the panels, the counter and the labels

struct RenderOptions {
    BackdropFit backdrop = BackdropFit::classic;
    bool guide = false;   // the landing cell of the falling block shown over the board
    bool counter = false; // level, targets left, squares cleared and blocks landed in a corner
    TextLanguage language = TextLanguage::ru;
    // The player's keys in place of the key-help and control-hint meshes, where they differ.
    PanelLettering keyHelp{};
    PanelLettering controlHint{};
    PanelLettering newGame{};
};

} // namespace zelvo
