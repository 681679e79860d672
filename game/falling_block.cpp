#include "game/falling_block.h"

#include "game/random_source.h"

namespace zelvo {

void trySpawn(GameState& state) {
    if (state.pieceHeight != 0) {
        return;
    }
    // 785, not 784: both the hidden entry 0 and cell 784 can be chosen.
    const int entry = nextRandom(state) % layerEntries;
    state.pieceCell = entry;
    const CellCode below = state.board.landedLayer[entry];
    if (below != Empty && below != Target) {
        return;
    }
    state.pieceHeight = spawnHeight;
    state.cursorCell = entry;
    state.board.markLayer[entry] = 1;
    const bool isDouble = nextRandom(state) % 2 == 1;
    layerAtHeight(state.board, spawnHeight)[entry] = isDouble ? DoubleBlock : SingleBlock;
}

namespace {

// Moves every non-zero entry of layer h into layer h - 1. The whole layer moves, so a block
// left behind by a new rendering context travels with the new one.
void lowerLayer(Board& board, int height) {
    Layer& from = layerAtHeight(board, height);
    Layer& to = layerAtHeight(board, height - 1);
    for (int k = 0; k < layerEntries; ++k) {
        if (from[k] != Empty) {
            to[k] = from[k];
            from[k] = Empty;
        }
    }
}

// The step from height 1 lands whatever that layer holds, a stale block included.
void recordLandings(GameState& state) {
    const Layer& lowest = layerAtHeight(state.board, 1);
    for (int k = 0; k < layerEntries; ++k) {
        state.blocksLanded += lowest[k] != Empty ? 1 : 0;
        if (lowest[k] == SingleBlock) {
            recordPlayEvent(state.events, PlayEventKind::singleLanded, k);
        } else if (lowest[k] != Empty) {
            recordPlayEvent(state.events, PlayEventKind::doubleLanded, k);
        }
    }
}

} // namespace

void gravityTick(GameState& state) {
    ++state.fallTimer;
    const float delay = state.fallDelay - fallSpeedStepFrames * static_cast<float>(state.fallSpeed);
    if (!(static_cast<float>(state.fallTimer) > delay)) {
        return;
    }
    state.fallTimer = 0;
    const int height = state.pieceHeight;
    if (height == 1) {
        recordLandings(state);
    }
    if (height >= 1 && height <= fallLayerCount) {
        lowerLayer(state.board, height);
    }
    if (height > 0) {
        --state.pieceHeight;
    }
}

} // namespace zelvo
