// The events each rule reports, and that reporting changes no rule.
#include "game_fixture.h"

#include "game/cell_rules.h"
#include "game/falling_block.h"
#include "game/key_codes.h"
#include "game/key_controls.h"
#include "game/logic_frame.h"

#include <ostream>
#include <vector>

namespace zelvo {

// GoogleTest looks this printer up by the argument's namespace, so it has to stand in zelvo beside
// PlayEvent; inside testkit or the unnamed namespace a failed comparison would not use it.
void PrintTo(const PlayEvent& e, std::ostream* out) {
    *out << "{kind " << static_cast<int>(e.kind) << ", cell " << e.cell << "}";
}

namespace testkit {
namespace {

using Kind = PlayEventKind;

// Copies only the first count slots, because the list has a fixed size and what lies past count is
// no part of the record.
std::vector<PlayEvent> recorded(const GameState& state) {
    return {state.events.list.begin(), state.events.list.begin() + state.events.count};
}

class PlayEventsTest : public GameTest {
protected:
    void SetUp() override {
        clearBoard();
        placeGroup(500); // keeps the board from completing
    }

    // Replays the board half of a frame by hand. The list is cleared first, so afterwards it holds
    // this pass alone, and targetCount is zeroed so that no count from an earlier pass reaches the
    // completion check. Cells run from 1, which leaves out the hidden entry 0, and in rising
    // order, which fixes the order of the events.
    void boardPassAndCompletion() {
        clearPlayEvents(state.events);
        state.targetCount = 0;
        for (CellIndex c = 1; c <= boardCells; ++c) {
            applyCellRules(state, c);
        }
        checkLevelComplete(state);
        if (state.regenPending != 0) {
            regenerateBoard(state);
        }
    }

    // Holds a key from a zero counter until its first action.
    void pressUntilAction(int key, int frames) {
        clearPlayEvents(state.events);
        // With the counter at zero, the number of passes alone decides whether the key acts: nine
        // are enough for D, eight are not.
        state.inputTimer = 0;
        state.keys[key] = true;
        for (int i = 0; i < frames; ++i) {
            applyKeyControls(state);
        }
        state.keys[key] = false;
    }
};

// Each case puts the block into layer 1 and names the same cell in pieceCell, since the two must
// agree for a falling block. One tick then lands it, and comparing the whole list also catches a
// surplus event.
TEST_F(PlayEventsTest, LandingsReportTheirKindAndCell) {
    struct Case {
        CellCode code;
        int entry;
        Kind kind;
    };
    const Case cases[] = {
        {SingleBlock, 435, Kind::singleLanded},
        {DoubleBlock, 1, Kind::doubleLanded},
        {SingleBlock, 0, Kind::singleLanded}, // the hidden entry lands like any other
    };
    for (const Case& c : cases) {
        state.pieceHeight = 1;
        state.pieceCell = c.entry;
        layerAtHeight(state.board, 1)[c.entry] = c.code;
        // A layer falls once the frame count exceeds the delay, so with a delay of 0 the first
        // tick already moves the block.
        state.fallDelay = 0.0f;
        clearPlayEvents(state.events);
        gravityTick(state);
        EXPECT_EQ(recorded(state), (std::vector<PlayEvent>{{c.kind, c.entry}})) << c.entry;
        EXPECT_EQ(landed[c.entry], c.code);
    }
}

// The tick takes the block from layer 2 to layer 1, which is still above the landed layer.
TEST_F(PlayEventsTest, AStepAboveTheLandedLayerReportsNothing) {
    state.pieceHeight = 2;
    state.pieceCell = 300;
    layerAtHeight(state.board, 2)[300] = SingleBlock;
    state.fallDelay = 0.0f;
    clearPlayEvents(state.events);
    gravityTick(state);
    EXPECT_TRUE(recorded(state).empty());
}

// Both events name the Target's cell, although the gap lies one row of 28 cells above it, at 272.
// The pass meets 200 before 300, hence the order, and the untouched group at 500 reports nothing
// and keeps the board from completing.
TEST_F(PlayEventsTest, ClearedSquaresAndBrokenRingsReportTheirCentre) {
    placeGroup(200);
    landed[200] = SingleBlock; // a landing on the Target: the square clears
    placeGroup(300);
    landed[300 - 28] = Empty; // a gap above the Target: the ring breaks
    boardPassAndCompletion();
    EXPECT_EQ(recorded(state),
              (std::vector<PlayEvent>{{Kind::squareCleared, 200}, {Kind::ringBroken, 300}}));
}

// Clearing the board removes the group that SetUp placed, so this pass completes the level.
TEST_F(PlayEventsTest, ACompletionReportsTheWholeChangeOfBoard) {
    clearBoard();
    state.level = 2;
    state.textureSet = 2;
    boardPassAndCompletion();
    EXPECT_EQ(recorded(state), (std::vector<PlayEvent>{{Kind::levelCompleted, noEventCell},
                                                       {Kind::panelShown, noEventCell},
                                                       {Kind::textureChanged, noEventCell},
                                                       {Kind::boardDealt, noEventCell},
                                                       {Kind::panelWithdrawn, noEventCell}}));
}

TEST_F(PlayEventsTest, ACompletionRepeatedAtLevelZeroIsReportedOnce) {
    clearBoard();
    state.level = 0; // no board is dealt, so the empty board completes again every frame
    int completions = 0;
    // The list is emptied at the start of each round, so the sum over 30 rounds would reach 30 if
    // every repeat were reported.
    for (int frame = 0; frame < 30; ++frame) {
        boardPassAndCompletion();
        for (const PlayEvent& e : recorded(state)) {
            completions += e.kind == Kind::levelCompleted ? 1 : 0;
        }
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayEventsTest, ACompletionInVariantThreeChangesNoTexture) {
    clearBoard();
    state.textureSet = 3;
    boardPassAndCompletion();
    for (const PlayEvent& e : recorded(state)) {
        EXPECT_NE(e.kind, Kind::textureChanged);
    }
}

TEST_F(PlayEventsTest, KeysReportThePanelAndTheVariant) {
    struct Case {
        int key;
        int frames;
        Kind kind;
    };
    // The order matters: the first D opens the panel and the second, on the same state, withdraws
    // it.
    const Case cases[] = {
        {keyOf('D'), 9, Kind::panelShown},
        {keyOf('D'), 9, Kind::panelWithdrawn},
        {keyOf('Y'), 9, Kind::textureChanged},
    };
    for (const Case& c : cases) {
        pressUntilAction(c.key, c.frames);
        EXPECT_EQ(recorded(state), (std::vector<PlayEvent>{{c.kind, noEventCell}})) << c.key;
    }
    pressUntilAction(keyOf('D'), 8);
    EXPECT_TRUE(recorded(state).empty()) << "no action, no event";
}

TEST_F(PlayEventsTest, ANewContextReportsItsBoard) {
    clearPlayEvents(state.events);
    initGameState(state);
    EXPECT_EQ(recorded(state), (std::vector<PlayEvent>{{Kind::boardDealt, noEventCell}}));
}

// Each event carries its own index as its cell, so the last slot holding capacity - 1 shows that
// the five late events overwrote nothing.
TEST_F(PlayEventsTest, AFullListKeepsTheFirstEventsAndCountsTheRest) {
    clearPlayEvents(state.events);
    for (int i = 0; i < playEventCapacity + 5; ++i) {
        recordPlayEvent(state.events, Kind::squareCleared, i);
    }
    EXPECT_EQ(state.events.count, playEventCapacity);
    EXPECT_EQ(state.events.dropped, 5);
    EXPECT_EQ(state.events.list[playEventCapacity - 1].cell, playEventCapacity - 1);
}

// The group at 500 prevents a completion in this frame, so a boardDealt found afterwards could
// only be the one recorded beforehand.
TEST_F(PlayEventsTest, EveryFrameStartsWithAnEmptyList) {
    recordPlayEvent(state.events, Kind::boardDealt);
    runLogicFrame(state, 0, 0);
    for (const PlayEvent& e : recorded(state)) {
        EXPECT_NE(e.kind, Kind::boardDealt);
    }
}

} // namespace
} // namespace testkit
} // namespace zelvo
