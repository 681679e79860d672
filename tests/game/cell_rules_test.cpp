#include "game_fixture.h"

#include "game/cell_rules.h"
#include "game/falling_block.h"
#include "game/logic_frame.h"

namespace zelvo::testkit {
namespace {

class CellRulesTest : public GameTest {
protected:
    void SetUp() override { clearBoard(); }

    void boardPass() {
        state.targetCount = 0;
        for (CellIndex c = 1; c <= boardCells; ++c) {
            applyCellRules(state, c);
        }
    }

    // Lets a block at the given entry fall from the top until it lands.
    void dropBlockAt(int entry, CellCode code) {
        state.pieceHeight = spawnHeight;
        state.pieceCell = entry;
        layerAtHeight(state.board, spawnHeight)[entry] = code;
        state.fallDelay = 0.0f; // a gravity step in every frame
        while (state.pieceHeight > 0) {
            gravityTick(state);
        }
    }
};

TEST_F(CellRulesTest, BlockLandingOnACompleteGroupsTargetClearsIt) {
    placeGroup(200);
    placeGroup(500);
    boardPass();
    ASSERT_EQ(state.targetCount, 2);
    dropBlockAt(200, DoubleBlock);
    EXPECT_EQ(landed[200], DoubleBlock) << "the landing replaces the Target";
    boardPass();
    for (int offset : {0, -29, -28, -27, -1, 1, 27, 28, 29}) {
        EXPECT_EQ(landed[200 + offset], Empty) << "offset " << offset;
    }
    EXPECT_EQ(state.hitFlash, 1);
    EXPECT_EQ(state.targetCount, 1);
}

TEST_F(CellRulesTest, AnyBlockWithSixExaminedNeighboursFilledClearsItsSquare) {
    // Only the six examined neighbours are filled; the lower diagonals are empty but cleared too.
    const int c = 300;
    landed[c] = SingleBlock;
    for (int offset : {-29, -28, -27, -1, 1, 28}) {
        landed[c + offset] = DoubleBlock;
    }
    landed[c + 56] = SingleBlock; // outside the square: stays
    boardPass();
    EXPECT_EQ(countLanded(DoubleBlock), 0);
    EXPECT_EQ(landed[c + 56], SingleBlock);
    EXPECT_EQ(state.hitFlash, 1);
}

TEST_F(CellRulesTest, BlockBelowATargetClearsASquareCentredOnItself) {
    placeGroup(300);
    landed[300 + 28] = SingleBlock;
    landed[300 + 56] = SingleBlock; // fills the cell below the ring block
    landed[300 + 27 + 28] = RingBlock;
    landed[300 + 29 + 28] = RingBlock;
    // The Target is examined first and holds; then the block at +28 finds its six filled.
    boardPass();
    EXPECT_EQ(landed[300], Empty);
    EXPECT_EQ(landed[328], Empty);
    EXPECT_EQ(state.hitFlash, 1);
}

struct ReversionCase {
    const char* name;
    std::vector<int> gaps; // ring offsets left empty
    bool staysTarget;
};

class ReversionTest : public CellRulesTest, public testing::WithParamInterface<ReversionCase> {};

TEST_P(ReversionTest, BrokenRingTurnsIntoRingBlocksUnlessOnlyTheLowerDiagonalsAreOpen) {
    const int c = 400;
    placeGroup(c);
    for (int offset : GetParam().gaps) {
        landed[c + offset] = Empty;
    }
    boardPass();
    if (GetParam().staysTarget) {
        EXPECT_EQ(landed[c], Target);
        EXPECT_EQ(state.targetCount, 1);
    } else {
        for (int offset : {0, -29, -28, -27, -1, 1, 27, 28, 29}) {
            EXPECT_EQ(landed[c + offset], RingBlock) << "offset " << offset;
        }
        EXPECT_EQ(state.targetCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Gaps, ReversionTest,
                         testing::Values(ReversionCase{"BothLowerDiagonals", {27, 29}, true},
                                           ReversionCase{"OneLowerDiagonal", {27}, true},
                                           ReversionCase{"UpperLeft", {-29}, false},
                                           ReversionCase{"Right", {1}, false},
                                           ReversionCase{"Below", {28}, false},
                                           ReversionCase{"AboveAndLowerLeft", {-28, 27}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellRulesTest, MarksSurviveOnlyAtThePieceCell) {
    state.board.markLayer.fill(1);
    state.pieceCell = 91;
    boardPass();
    for (int c = 1; c <= boardCells; ++c) {
        ASSERT_EQ(state.board.markLayer[c], c == 91 ? 1 : 0) << "cell " << c;
    }
}

TEST_F(CellRulesTest, EdgeCellsTreatTheWorldOutsideTheLayerAsEmpty) {
    // A block in the first or last row has neighbours outside the layer: they count as empty,
    // so it never clears, and nothing outside the layer is touched.
    for (int c : {1, 14, 28, 757, 784}) {
        landed.fill(DoubleBlock);
        landed[c] = SingleBlock;
        applyCellRules(state, c);
        EXPECT_EQ(landed[c], SingleBlock) << "cell " << c;
    }
    // Cell 29 has every examined neighbour inside the layer, entry 0 among them.
    landed.fill(DoubleBlock);
    applyCellRules(state, 29);
    EXPECT_EQ(landed[0], Empty);
    EXPECT_EQ(landed[29 + 29], Empty);
}

TEST_F(CellRulesTest, LevelCompletionAdvancesLevelSwapsVariantsAndDeals) {
    const struct {
        int level, textureSet, nextLevel, nextTextureSet, pending;
    } cases[] = {
        {1, 2, 2, 1, 0}, {2, 1, 3, 2, 0}, {3, 3, 4, 3, 0}, {4, 4, 1, 4, 0}, {0, 2, 0, 1, 1},
    };
    for (const auto& c : cases) {
        clearBoard();
        state.level = c.level;
        state.textureSet = c.textureSet;
        state.regenPending = 0;
        runLogicFrame(state, 0, 0);
        EXPECT_EQ(state.level, c.nextLevel) << "from level " << c.level;
        EXPECT_EQ(state.textureSet, c.nextTextureSet) << "from level " << c.level;
        EXPECT_EQ(state.regenPending, c.pending) << "from level " << c.level;
        EXPECT_EQ(countLanded(Empty) == layerEntries, c.nextLevel == 0)
            << "a board is dealt unless no level is chosen";
    }
}

// Level 0 deals no board, so the completion repeats in every frame: the variant swaps at the
// first only, while the panel and the request stay, until a level is chosen.
TEST_F(CellRulesTest, LevelZeroCompletionRepeatsButSwapsTheVariantOnce) {
    placeGroup(300);
    state.level = 0;
    state.textureSet = 1;
    runLogicFrame(state, 0, 0);
    EXPECT_EQ(state.textureSet, 1) << "no completion while a Target stands";
    clearBoard();
    for (int frame = 0; frame < 4; ++frame) {
        runLogicFrame(state, 0, 0);
        EXPECT_EQ(state.textureSet, 2) << "frame " << frame;
        EXPECT_EQ(state.regenPending, 1);
        EXPECT_EQ(state.level, 0);
    }
    state.level = 2; // chosen: the next frame advances it and deals
    runLogicFrame(state, 0, 0);
    EXPECT_EQ(state.level, 3);
    EXPECT_EQ(state.regenPending, 0);
    EXPECT_EQ(state.textureSet, 2);
    clearBoard(); // the next level's completion swaps again
    runLogicFrame(state, 0, 0);
    EXPECT_EQ(state.textureSet, 1);
    EXPECT_EQ(state.level, 4);
}

TEST_F(CellRulesTest, SpawnInAGravityFrameIsLoweredAtOnce) {
    landed.fill(DoubleBlock); // every spawn attempt is refused
    for (int frame = 0; frame < 25; ++frame) {
        trySpawn(state);
        gravityTick(state);
    }
    ASSERT_EQ(state.fallTimer, 4);
    landed.fill(Empty);
    state.fallTimer = 20; // the next tick steps
    trySpawn(state);
    gravityTick(state);
    EXPECT_EQ(state.pieceHeight, spawnHeight - 1);
    EXPECT_NE(layerAtHeight(state.board, spawnHeight - 1)[state.pieceCell], Empty);
    EXPECT_EQ(layerAtHeight(state.board, spawnHeight)[state.pieceCell], Empty);
}

TEST_F(CellRulesTest, GravityStepsEveryTwentyFirstFrameByDefault) {
    state.pieceHeight = 5;
    state.pieceCell = 100;
    layerAtHeight(state.board, 5)[100] = SingleBlock;
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 63; ++frame) {
        const int before = state.pieceHeight;
        gravityTick(state);
        if (state.pieceHeight != before) {
            stepFrames.push_back(frame);
        }
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{21, 42, 63}));
    EXPECT_EQ(layerAtHeight(state.board, 2)[100], SingleBlock);
}

TEST_F(CellRulesTest, HitFlashLastsOneHundredFramesAndRestartsOnASecondClear) {
    state.hitFlash = 1;
    int shown = 0;
    for (int frame = 0; frame < 200 && state.hitFlash > 0; ++frame) {
        ++shown;
        if (frame == 50) {
            state.hitFlash = 1; // a second clear half way
        }
        advanceHitFlash(state);
    }
    EXPECT_EQ(shown, 150);
    EXPECT_EQ(state.hitFlash, 0);
}

} // namespace
} // namespace zelvo::testkit
