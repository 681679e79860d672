/*
 * Mixes a game state into a running 64-bit hash, value by value and byte by byte. The caller
 * starts from emptyStateTrail and passes each result into the next call. The order of the folds is
 * part of the result, so changing it changes the trails of unchanged games.
 */
#include "state_trail.h"

#include "game/state_fields.h"

#include <bit>

namespace zelvo {

namespace {

constexpr std::uint64_t fnvPrime = 1099511628211ull;

void fold(std::uint64_t& trail, std::uint32_t value) {
    // Shifting takes the low byte first on any machine, whatever its byte order.
    for (int shift = 0; shift < 32; shift += 8) {
        trail ^= (value >> shift) & 0xffu;
        trail *= fnvPrime;
    }
}

void fold(std::uint64_t& trail, int value) { fold(trail, static_cast<std::uint32_t>(value)); }
// The exact bits count, so 0.0 and -0.0 give different trails although they compare equal.
void fold(std::uint64_t& trail, float value) { fold(trail, std::bit_cast<std::uint32_t>(value)); }
void fold(std::uint64_t& trail, bool value) { fold(trail, value ? 1u : 0u); }

void fold(std::uint64_t& trail, const Layer& layer) {
    for (const CellCode code : layer) {
        fold(trail, code);
    }
}

} // namespace

std::uint64_t foldStateTrail(std::uint64_t trail, const GameState& state) {
    forEachStateField(state, [&trail](const char*, const auto& value) { fold(trail, value); });
    fold(trail, state.randomState);
    fold(trail, state.board.landedLayer);
    for (const Layer& layer : state.board.fallLayers) {
        fold(trail, layer);
    }
    fold(trail, state.board.markLayer);
    for (const bool down : state.keys) {
        fold(trail, down);
    }
    return trail;
}

} // namespace zelvo
