// A running fingerprint of the game state over every frame of a run: two runs that ever part,
// even for a frame, end with different trails, although their last states may agree again.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace zelvo {

constexpr std::uint64_t emptyStateTrail = 14695981039346656037ull;

// Folds everything the digest shows but the event counts into the trail; FNV-1a, 64 bits.
std::uint64_t foldStateTrail(std::uint64_t trail, const GameState& state);

} // namespace zelvo
