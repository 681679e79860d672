#include "game/cell_rules.h"

#include "game/board_dealer.h"

namespace zelvo {

namespace {

// The lower diagonals (+27, +29) are not examined: a ring open only there still holds.
constexpr int examinedOffsets[6] = {-29, -28, -27, -1, 1, 28};

// A neighbour outside the layer counts as empty.
bool isFilled(const Layer& layer, int entry) {
    return isLayerEntry(entry) && layer[entry] != Empty;
}

bool allExaminedFilled(const Layer& layer, CellIndex c) {
    for (int offset : examinedOffsets) {
        if (!isFilled(layer, c + offset)) {
            return false;
        }
    }
    return true;
}

// Writes the 3 x 3 square centred on c, skipping positions outside the layer.
void fillGroup(Layer& layer, CellIndex c, CellCode code) {
    layer[c] = code;
    for (int offset : ringOffsets) {
        if (isLayerEntry(c + offset)) {
            layer[c + offset] = code;
        }
    }
}

} // namespace

void applyCellRules(GameState& state, CellIndex c) {
    Layer& landed = state.board.landedLayer;
    const bool isBlock = landed[c] == SingleBlock || landed[c] == DoubleBlock;
    if (isBlock && allExaminedFilled(landed, c)) {
        fillGroup(landed, c, Empty);
        state.hitFlash = hitFlashStart;
        ++state.squaresCleared;
        recordPlayEvent(state.events, PlayEventKind::squareCleared, c);
    }
    if (landed[c] == Target && !allExaminedFilled(landed, c)) {
        fillGroup(landed, c, RingBlock);
        recordPlayEvent(state.events, PlayEventKind::ringBroken, c);
    }
    if (landed[c] == Target) {
        ++state.targetCount;
    }
    if (c != state.pieceCell) {
        state.board.markLayer[c] = 0;
    }
}

void checkLevelComplete(GameState& state) {
    if (state.targetCount != 0) {
        state.completionRepeats = false;
        return;
    }
    // The colours swap, and the completion is reported, once per completed level. A completion
    // that repeats frame after frame (level 0 deals no board) would otherwise flash the whole
    // screen at 30 Hz and ring its phrase over and over.
    const bool firstCompletion = !state.completionRepeats;
    state.completionRepeats = true;
    if (firstCompletion) {
        recordPlayEvent(state.events, PlayEventKind::levelCompleted);
    }
    if (state.regenPending == 0) {
        recordPlayEvent(state.events, PlayEventKind::panelShown);
    }
    state.regenPending = 1;
    if (firstCompletion && (state.textureSet == 1 || state.textureSet == 2)) {
        state.textureSet = 3 - state.textureSet;
        recordPlayEvent(state.events, PlayEventKind::textureChanged);
    }
    if (state.level >= 1 && state.level <= 4) {
        state.level = state.level % 4 + 1;
    }
}

void regenerateBoard(GameState& state) {
    if (state.level < 1 || state.level > 4) {
        return;
    }
    dealBoard(state, levelLayouts[state.level]);
    state.completionRepeats = false;
    recordPlayEvent(state.events, PlayEventKind::boardDealt);
    if (state.regenPending != 0) {
        recordPlayEvent(state.events, PlayEventKind::panelWithdrawn);
    }
    state.regenPending = 0;
}

} // namespace zelvo
