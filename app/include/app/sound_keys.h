// F2 turns the effects on and off, F3 the ambient loop; each change is saved at once.
#pragma once

#include "app/game_audio.h"
#include "app/settings.h"
#include "game/game_state.h"

namespace zelvo {

// Handles F2 and F3 if they are down, clearing their entries as the loop does for F1.
void handleSoundKeys(GameState& state, Settings& settings, SettingsStore& store, GameSound& sound);

} // namespace zelvo
