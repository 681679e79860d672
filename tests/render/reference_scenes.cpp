#include "reference_scenes.h"

#include "game/board_dealer.h"

#include <array>

namespace zelvo::testkit {

namespace {

constexpr CellIndex cellAt(int row, int column) { return boardColumns * (row - 1) + column; }

void variant1(GameState& state) { state.textureSet = 1; }
void variant2(GameState& state) { state.textureSet = 2; }
void variant3(GameState& state) { state.textureSet = 3; }
void variant4(GameState& state) { state.textureSet = 4; }

// A SingleBlock near the front with its eight neighbours filled: its square clears during the
// pass, half of it still drawn, and the flash starts.
void clearSquare(GameState& state) {
    Layer& landed = state.board.landedLayer;
    const CellIndex c = cellAt(22, 12);
    landed[c] = SingleBlock;
    for (int offset : ringOffsets) {
        landed[c + offset] = DoubleBlock;
    }
}

void flashVariant1(GameState& state) {
    variant1(state);
    clearSquare(state);
}

void flashVariant3(GameState& state) {
    variant3(state);
    state.hitFlash = 40;
}

// The new-game key: no level chosen yet, so the panel stays.
void newGamePanel(GameState& state) {
    state.regenPending = 1;
    state.level = 0;
}

void newGamePanelVariant4(GameState& state) {
    variant4(state);
    newGamePanel(state);
}

void steepCamera(GameState& state) {
    variant1(state);
    state.cameraPitch = 80.0f;
}

// At a pitch of 3 or less the view is not tilted: a block in flight is seen from below.
void levelCamera(GameState& state) {
    variant3(state);
    state.cameraPitch = 3.0f;
    state.pieceHeight = 2;
    state.pieceCell = cellAt(26, 14);
    state.board.fallLayers[1][state.pieceCell] = DoubleBlock;
}

void turnedCamera(GameState& state) {
    state.cameraYaw = 135.0f;
    state.cameraPitch = 45.0f;
}

bool examinedAllFilled(const Layer& landed, CellIndex c) {
    for (int offset : {-29, -28, -27, -1, 1, 28}) {
        const int n = c + offset;
        if (n < 0 || n >= layerEntries || landed[n] == Empty) {
            return false;
        }
    }
    return true;
}

// Late in a level: every cell filled with landed blocks and obstacles but for the few gaps that
// keep each block from clearing; four complete target groups, two broken rings, marks, and a
// block in flight.
void nearlyFullBoard(GameState& state) {
    Layer& landed = state.board.landedLayer;
    for (CellIndex c = 1; c <= boardCells; ++c) {
        landed[c] = (c * 7 + c / boardColumns) % 3 == 0 ? DoubleBlock : SingleBlock;
    }
    for (CellIndex centre : {cellAt(5, 6), cellAt(9, 20), cellAt(17, 9), cellAt(24, 22)}) {
        placeTargetGroup(landed, centre);
    }
    for (CellIndex centre : {cellAt(13, 15), cellAt(21, 4)}) {
        landed[centre] = RingBlock;
        for (int offset : ringOffsets) {
            landed[centre + offset] = RingBlock;
        }
    }
    for (CellIndex c = 1; c <= boardCells; ++c) {
        const bool block = landed[c] == SingleBlock || landed[c] == DoubleBlock;
        if (block && examinedAllFilled(landed, c)) {
            landed[c] = Empty;
        }
    }
    for (CellIndex c : {cellAt(3, 3), cellAt(12, 12), cellAt(27, 27)}) {
        state.board.markLayer[c] = 1;
    }
    state.pieceHeight = 4;
    state.pieceCell = cellAt(14, 14);
    state.board.fallLayers[3][state.pieceCell] = SingleBlock;
}

void nearlyFullTurned(GameState& state) {
    nearlyFullBoard(state);
    variant3(state);
    state.cameraYaw = -60.0f;
    state.cameraPitch = 55.0f;
}

constexpr std::array<ReferenceScene, 13> scenes{{
    {"start_variant1", variant1, 40},
    {"start_variant2", variant2, 40},
    {"start_variant3", variant3, 40},
    {"start_variant4", variant4, 40},
    {"flash_variant1", flashVariant1, 1},
    {"flash_variant3", flashVariant3, 1},
    {"new_game_panel_variant2", newGamePanel, 2},
    {"new_game_panel_variant4", newGamePanelVariant4, 2},
    {"steep_camera", steepCamera, 1},
    {"level_camera", levelCamera, 1},
    {"turned_camera", turnedCamera, 30},
    {"nearly_full_board", nearlyFullBoard, 1},
    {"nearly_full_board_turned", nearlyFullTurned, 1},
}};

} // namespace

std::span<const ReferenceScene> referenceScenes() { return scenes; }

} // namespace zelvo::testkit
