// The Pause key: a fresh press pauses play and the next resumes it. The game's own controls never
// read the key, so a player who does not press it plays exactly as before.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Runs once a loop pass, after the events and before the frame.
void applyPauseKey(GameState& state);

} // namespace zelvo
