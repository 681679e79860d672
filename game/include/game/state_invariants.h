// What must hold of the game state after every frame, whatever the input.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// The first broken invariant, or nullptr when all hold. A new rendering context in mid-flight
// leaves a stale block behind, so the one-block rule is checked only when asked.
const char* findBrokenInvariant(const GameState& state, bool expectSingleBlock);

} // namespace zelvo
