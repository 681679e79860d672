/*
 * Pins down the dealt board and the first spawns. Dealing and spawning draw from one random
 * sequence held in the game state, so exact counts and cells can be expected after a fresh start.
 * An added, dropped or reordered draw shifts what follows it and breaks these numbers.
 */
#include "game_fixture.h"

#include "game/board_dealer.h"
#include "game/cell_rules.h"
#include "game/falling_block.h"
#include "game/random_source.h"

namespace zelvo::testkit {
namespace {

using BoardDealerTest = GameTest;

TEST_F(BoardDealerTest, RandomSourceIsTheClassicLinearCongruentialSequence) {
    // The first values the sequence gives from state 1; every run starts here.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724};
    for (int value : expected) {
        EXPECT_EQ(nextRandom(state), value);
    }
}

TEST_F(BoardDealerTest, FirstBoardIsAlwaysTheSame) {
    initGameState(state);
    EXPECT_EQ(countLanded(DoubleBlock), 23);
    EXPECT_EQ(countLanded(Target), 8);
    EXPECT_EQ(countLanded(RingBlock), 65);
    for (int k = 0; k < layerEntries; ++k) {
        if (landed[k] == DoubleBlock) {
            // Entries count from 1 in rows of boardColumns, 28: entry 448 gives 447 / 28 + 1 = 16,
            // entry 449 gives 17.
            EXPECT_LE((k - 1) / boardColumns + 1, 16) << "obstacle at entry " << k;
        }
    }
    const Layer dealt = landed;
    // The pass adds up the Targets it meets, so the count must start from 0.
    state.targetCount = 0;
    for (CellIndex c = 1; c <= boardCells; ++c) {
        applyCellRules(state, c);
    }
    EXPECT_EQ(landed, dealt) << "the first board pass changes nothing";
    EXPECT_EQ(state.targetCount, 8);
    EXPECT_EQ(state.hitFlash, 0);
}

TEST_F(BoardDealerTest, SecondInitDealsADifferentBoard) {
    initGameState(state);
    const Layer first = landed;
    // The second init carries on in the random sequence; restarting it would deal the first board
    // again.
    initGameState(state);
    EXPECT_NE(landed, first);
}

TEST_F(BoardDealerTest, LastCellIsEmptyAndWritesStayInsideTheLayerAfterAnyDeal) {
    for (int deal = 0; deal < 2000; ++deal) {
        // Cycles through layouts 1 to 4; index 0 is never dealt here.
        const BoardLayout& layout = levelLayouts[1 + deal % 4];
        dealBoard(state, layout);
        ASSERT_EQ(landed[boardCells], Empty) << "deal " << deal;
        for (CellCode v : landed) {
            ASSERT_TRUE(v == Empty || v == DoubleBlock || v == Target || v == RingBlock);
        }
    }
}

TEST_F(BoardDealerTest, DealingTouchesOnlyTheLandedLayer) {
    state.board.markLayer[5] = 1;
    layerAtHeight(state.board, 7)[9] = SingleBlock;
    state.pieceHeight = 7;
    state.pieceCell = 9;
    dealBoard(state, levelLayouts[2]);
    EXPECT_EQ(state.board.markLayer[5], 1);
    EXPECT_EQ(layerAtHeight(state.board, 7)[9], SingleBlock);
    EXPECT_EQ(state.pieceHeight, 7);
}

TEST_F(BoardDealerTest, FirstSpawnIsRefusedOnARingBlockThenLandsAtCell435) {
    initGameState(state);
    trySpawn(state);
    // The refused spawn still leaves its chosen cell in pieceCell; the height of 0 shows that no
    // block is in flight.
    EXPECT_EQ(state.pieceCell, 35);
    EXPECT_EQ(landed[35], RingBlock);
    EXPECT_EQ(state.pieceHeight, 0);
    trySpawn(state);
    EXPECT_EQ(state.pieceCell, 435); // row 16, column 15
    EXPECT_EQ(state.cursorCell, 435);
    EXPECT_EQ(state.pieceHeight, spawnHeight);
    EXPECT_EQ(layerAtHeight(state.board, spawnHeight)[435], SingleBlock);
    EXPECT_EQ(state.board.markLayer[435], 1);
}

} // namespace
} // namespace zelvo::testkit
