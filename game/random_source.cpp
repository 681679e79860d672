/*
 * Steps the stored state, then returns bits 16 to 30 of the new value.
 */
#include "game/random_source.h"

namespace zelvo {

int nextRandom(GameState& state) {
    state.randomState = state.randomState * 214013u + 2531011u; // wraps modulo 2^32
    return static_cast<int>((state.randomState >> 16) & 0x7fffu);
}

} // namespace zelvo
