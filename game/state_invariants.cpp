/*
 * Tests the state rule by rule, changes nothing, and returns a fixed text for the first rule that
 * fails. The order matters, because pieceHeight and pieceCell must be known to be in range before
 * they are used to look up the falling block.
 */
#include "game/state_invariants.h"

namespace zelvo {

namespace {

int nonZeroFallEntries(const Board& board) {
    int n = 0;
    for (const Layer& layer : board.fallLayers) {
        for (CellCode v : layer) {
            n += v != Empty ? 1 : 0;
        }
    }
    return n;
}

bool landedCodesValid(const Layer& landed) {
    for (CellCode v : landed) {
        if (v < Empty || v > RingBlock) {
            return false;
        }
    }
    return true;
}

} // namespace

const char* findBrokenInvariant(const GameState& state, bool expectSingleBlock) {
    // Entry 0 passes here, although a sideways move in steering never leaves the cursor below 1.
    if (state.cursorCell < 0 || state.cursorCell > boardCells) {
        return "cursorCell outside 0..784";
    }
    if (state.pieceHeight < 0 || state.pieceHeight > fallLayerCount) {
        return "pieceHeight outside 0..10";
    }
    if (!isLayerEntry(state.pieceCell)) {
        return "pieceCell outside the layer";
    }
    // At height 0 no block is falling, so pieceCell needs only to be in range.
    if (state.pieceHeight > 0) {
        const CellCode piece = layerAtHeight(state.board, state.pieceHeight)[state.pieceCell];
        if (piece != SingleBlock && piece != DoubleBlock) {
            return "the falling block is not at pieceCell";
        }
    }
    if (!landedCodesValid(state.board.landedLayer)) {
        return "landed layer holds a code outside 0..4";
    }
    if (state.hitFlash < 0 || state.hitFlash > 100) {
        return "hitFlash outside 0..100";
    }
    // Counts across all fall layers, so a leftover block at another height than the current one is
    // found too.
    if (expectSingleBlock && nonZeroFallEntries(state.board) > 1) {
        return "more than one block in the fall layers";
    }
    return nullptr;
}

} // namespace zelvo
