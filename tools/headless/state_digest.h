// The game state after a run, as JSON, so replays can be compared across versions.
#pragma once

#include "game/game_state.h"

#include <cstdint>
#include <ostream>

namespace zelvo {

// Writes frames, the GameState fields by their own names, landedCounts (entries 0..784 holding
// each code 0..4), the whole landedLayer and markLayer, randomState, the ten fall layers from
// fallLayer1 (just above the board) up, and the run's trail (see state_trail.h) in hex.
void writeStateDigest(std::ostream& out, const GameState& state, int frames,
                      std::uint64_t trail = 0);

} // namespace zelvo
