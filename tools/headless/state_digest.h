// The game state after a run, as JSON, so replays can be compared across versions.
#pragma once

#include "game/game_state.h"

#include <ostream>

namespace zelvo {

// Writes frames, the GameState fields by their own names, landedCounts (entries 0..784 holding
// each code 0..4), and the whole landedLayer and markLayer.
void writeStateDigest(std::ostream& out, const GameState& state, int frames);

} // namespace zelvo
