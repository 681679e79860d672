/*
 * Puts the listed play values back to their start and deals a fresh landed layer. The fall layers,
 * cursor, keys and player's settings stay, and randomState is not reset before the deal.
 */
#include "game/game_state.h"

#include "game/board_dealer.h"

namespace zelvo {

void initGameState(GameState& state) {
    state.cameraDistance = -42.0f;
    state.textureSet = 2;
    state.inputTimer = 0;
    state.fallTimer = 0;
    state.clickMode = 1;
    state.pieceHeight = 0;
    state.decorSpin = 0.0f;
    state.fallDelay = 20.0f;
    state.level = 1;
    state.hitFlash = 0;
    state.targetCount = 0;
    state.completionRepeats = false;
    state.squaresCleared = 0;
    state.blocksLanded = 0;
    dealBoard(state, firstBoardLayout);
    recordPlayEvent(state.events, PlayEventKind::boardDealt);
}

} // namespace zelvo
