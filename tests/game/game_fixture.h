// A fresh game state per test, as the program holds it at start: built on the heap only because
// the record is large for a test's stack.
#pragma once

#include "game/board_dealer.h"
#include "game/game_state.h"

#include <gtest/gtest.h>
#include <memory>

namespace zelvo::testkit {

class GameTest : public testing::Test {
protected:
    std::unique_ptr<GameState> owned = std::make_unique<GameState>();
    GameState& state = *owned;
    Layer& landed = state.board.landedLayer;

    // An empty board with no block in flight.
    void clearBoard() { landed.fill(Empty); }

    // A complete target group centred on c.
    void placeGroup(int c) { placeTargetGroup(landed, c); }

    int countLanded(CellCode code) const {
        int n = 0;
        for (CellCode v : state.board.landedLayer) {
            n += v == code ? 1 : 0;
        }
        return n;
    }
};

} // namespace zelvo::testkit
