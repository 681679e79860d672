// What the player's settings change in play: how frames are drawn and how keys repeat. The game
// and the headless runner both take a settings file through here, so a replay with a file plays
// as the game with it does.
#pragma once

#include "app/settings.h"

#include "game/game_state.h"
#include "render/render_options.h"

namespace zelvo {

// How the settings ask for the frame to be drawn.
RenderOptions renderOptionsFrom(const Settings& settings);

// The key-help, control-hint and new-game lines with the player's keys; not shown while the keys
// they name are the game's own (the key help: while every key is).
PanelLettering keyHelpTextFor(const KeyBindings& bindings, Language language);
PanelLettering controlHintTextFor(const KeyBindings& bindings, Language language);
PanelLettering newGameTextFor(const KeyBindings& bindings, Language language);

// The options the game's record holds; kept across new contexts.
void applyPlaySettings(const Settings& settings, GameState& state);

} // namespace zelvo
