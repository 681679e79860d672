// What the drawing of a frame sees, and when: the frame calls its drawing at fixed places
// between the rule steps, and each place sees the state as the steps before it left it. A
// drawing that records what it is shown stands in for the scene; the rules are the real ones.
#include "game_fixture.h"

#include "game/frame_sequence.h"

#include <string>
#include <vector>

namespace zelvo::testkit {
namespace {

constexpr CellIndex clearedCentre = 290; // row 11, column 10

// Writes one line per call, with the part of the state that call is about.
class RecordingDrawing final : public FrameDrawing {
public:
    std::vector<std::string> calls;
    std::vector<CellIndex> cells;

    void drawScenery(const GameState& s) override {
        calls.push_back("scenery spin " + std::to_string(s.decorSpin));
    }
    void beginBoard(const GameState&) override { calls.push_back("board"); }
    void beginCells(const GameState&) override { calls.push_back("cells"); }
    void keepCell(const GameState& s, int, int, CellIndex c) override {
        cells.push_back(c);
        if (c == clearedCentre || c == clearedCentre + 1) {
            calls.push_back("cell " + std::to_string(c) + " holds " +
                            std::to_string(s.board.landedLayer[c]));
        }
    }
    void endCells(const GameState& s) override {
        calls.push_back("cells done, targets " + std::to_string(s.targetCount));
    }
    void drawNewGamePanel(const GameState& s) override {
        calls.push_back("panel in set " + std::to_string(s.textureSet));
    }
    void endBoard(const GameState&) override { calls.push_back("board done"); }
    void drawHitFlash(const GameState& s) override {
        calls.push_back("flash " + std::to_string(s.hitFlash));
    }
    void drawFarScenery(const GameState&) override { calls.push_back("far scenery"); }
};

// The pointer is asked for once, after gravity.
class WatchingHost final : public Host {
public:
    const GameState* state = nullptr;
    std::vector<std::string> reads;
    PointerPosition pointerPosition() override {
        reads.push_back("pointer after fall timer " + std::to_string(state->fallTimer));
        return {0, 0};
    }
    void showErrorBox(const char*, const char*) override {}
};

class FrameSequenceTest : public GameTest {
protected:
    RecordingDrawing drawing;
    WatchingHost host;

    void SetUp() override {
        host.state = &state;
        clearBoard();
        state.pieceHeight = spawnHeight; // a block up high in an empty layer: nothing spawns
        state.fallDelay = 1.0e9f;
    }
    // A SingleBlock with its six examined neighbours filled: its square clears in the pass.
    void clearableSquare() {
        landed[clearedCentre] = SingleBlock;
        for (int offset : {-29, -28, -27, -1, 1, 27, 28, 29}) {
            landed[clearedCentre + offset] = DoubleBlock;
        }
    }
};

TEST_F(FrameSequenceTest, EachDrawingStepSeesTheStateTheStepsBeforeItLeft) {
    placeGroup(100); // one Target, so the level goes on
    clearableSquare();
    state.hitFlash = 5;
    runFrame(state, &drawing, host);
    const std::vector<std::string> expected{
        "scenery spin 0.400000", // the ornament has turned for this frame
        "board",
        "cells",
        "cell 290 holds 1",      // recorded before its own rules clear it
        "cell 291 holds 0",      // the cell after it already sees the clear
        "cells done, targets 1", // after the last cell's rules
        "board done",
        "flash 1", // the clear restarted the flash; it is counted on after the drawing
        "far scenery",
    };
    EXPECT_EQ(drawing.calls, expected);
    EXPECT_EQ(state.hitFlash, 2);
    EXPECT_EQ(host.reads, std::vector<std::string>{"pointer after fall timer 1"});
    ASSERT_EQ(drawing.cells.size(), static_cast<std::size_t>(boardCells));
    for (int i = 0; i < boardCells; ++i) {
        ASSERT_EQ(drawing.cells[static_cast<std::size_t>(i)], i + 1) << "cells in board order";
    }
}

TEST_F(FrameSequenceTest, ACompletedLevelShowsThePanelInTheSwappedSetBeforeTheNewBoard) {
    state.textureSet = 2;
    state.level = 1;
    runFrame(state, &drawing, host);
    const std::vector<std::string> expected{
        "scenery spin 0.400000",
        "board",
        "cells",
        "cell 290 holds 0",
        "cell 291 holds 0",
        "cells done, targets 0",
        "panel in set 1",
        "board done",
        "flash 0",
        "far scenery", // last; the renderer draws it in set 2, the set the frame began in
    };
    EXPECT_EQ(drawing.calls, expected);
    EXPECT_EQ(state.level, 2);
    EXPECT_EQ(state.regenPending, 0) << "the new board is dealt in the same frame";
}

TEST_F(FrameSequenceTest, WithoutDrawingTheSameStepsLeaveTheSameState) {
    clearableSquare();
    placeGroup(100);
    const auto other = std::make_unique<GameState>(state);
    runFrame(state, &drawing, host);
    WatchingHost otherHost;
    otherHost.state = other.get();
    runFrame(*other, nullptr, otherHost);
    EXPECT_EQ(other->board.landedLayer, state.board.landedLayer);
    EXPECT_EQ(other->hitFlash, state.hitFlash);
    EXPECT_EQ(other->decorSpin, state.decorSpin);
    EXPECT_EQ(otherHost.reads, host.reads);
}

} // namespace
} // namespace zelvo::testkit
