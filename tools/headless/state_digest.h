// The game state after a run, as JSON, so replays can be compared across versions.
#pragma once

#include "game/game_state.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace zelvo {

// Writes frames, the fields of forEachStateField by their own names, landedCounts (entries
// 0..784 holding each code 0..4), the whole landedLayer and markLayer, randomState, the ten fall
// layers from fallLayer1 (just above the board) up, keysDown (the codes the key table holds),
// eventCounts when given (how many events of each kind the run's frames reported, in the order
// of PlayEventKind), and the run's trail (see state_trail.h) in hex.
using EventCounts = std::array<int, playEventKindCount>;

void writeStateDigest(std::ostream& out, const GameState& state, int frames,
                      std::uint64_t trail = 0, const EventCounts* eventCounts = nullptr);

} // namespace zelvo
