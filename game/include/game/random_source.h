// The game's one pseudo-random source: a linear congruential sequence that starts from the same
// state on every run, so every run deals the same first board.
#pragma once

#include "game/game_state.h"

namespace zelvo {

constexpr int randomMax = 32767;

// Next integer 0..32767 of the sequence held in the state.
int nextRandom(GameState& state);

} // namespace zelvo
