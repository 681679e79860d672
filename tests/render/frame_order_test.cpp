// The order of one frame shows on screen: the board is recorded cell by cell with the rules run
// in between, drawn after the last cell, and followed by the flash.
#include "render_fixture.h"

#include <GL/gl.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

namespace zelvo::testkit {

namespace {

constexpr CellIndex cellAt(int row, int column) { return boardColumns * (row - 1) + column; }

// Eye-space points inside the flash plank and the new-game panel.
constexpr Point plankPoint{0.0, -5.9, -19.0};
constexpr Point panelPoint{0.6, 0.6, -4.5};

class FrameOrderTest : public RenderTest {
protected:
    // A SingleBlock at c with all eight cells around it filled: the cell rules clear the square.
    void clearableSquare(CellIndex c) {
        Layer& landed = state.board.landedLayer;
        landed[c] = SingleBlock;
        for (int offset : {-29, -28, -27, -1, 1, 27, 28, 29}) {
            landed[c + offset] = DoubleBlock;
        }
    }
};

// A cleared square shows at once only in the cells the pass reaches after its centre; the centre
// itself, the cells before it and a mark reset by the pass still show until the next frame.
TEST_F(FrameOrderTest, RuleChangeAtACellShowsThisFrameOnlyInLaterCells) {
    constexpr CellIndex c = cellAt(10, 10);
    constexpr CellIndex marked = cellAt(14, 5);
    struct Seen {
        CellIndex cell;
        double height1;
        const char* frame1;
        double height2;
        const char* frame2;
    };
    // Variant 2: SingleBlock A8, DoubleBlock A9, odd tile A12, even tile A5, marked tile A6.
    constexpr std::array<Seen, 10> expected{{
        {c - 29, 2.0, "A9", 0.1, "A12"},
        {c - 28, 2.0, "A9", 0.1, "A5"},
        {c - 27, 2.0, "A9", 0.1, "A12"},
        {c - 1, 2.0, "A9", 0.1, "A5"},
        {c, 1.0, "A8", 0.1, "A5"},
        {c + 1, 0.1, "A5", 0.1, "A5"},
        {c + 27, 0.1, "A12", 0.1, "A12"},
        {c + 28, 0.1, "A5", 0.1, "A5"},
        {c + 29, 0.1, "A12", 0.1, "A12"},
        {marked, 0.1, "A6", 0.1, "A5"},
    }};
    clearableSquare(c);
    state.board.markLayer[marked] = 1;
    frame();
    keepShot("rule-change-frame1");
    for (const Seen& s : expected) {
        EXPECT_EQ(seenAt(cellCentre(s.cell, s.height1)), s.frame1) << "cell " << s.cell;
    }
    EXPECT_EQ(seenAt(plankPoint, Space::Eye), "A4") << "the flash starts in the clearing frame";
    frame();
    for (const Seen& s : expected) {
        EXPECT_EQ(seenAt(cellCentre(s.cell, s.height2)), s.frame2) << "cell " << s.cell;
    }
}

// Completing the level deals the new board in the same frame, but that frame still shows the old
// board, with the panel drawn in the variant the completion switched to.
TEST_F(FrameOrderTest, RegenerationFrameShowsTheOldBoardUnderTheOverlay) {
    constexpr CellIndex block = cellAt(24, 4);
    state.board = Board{};
    state.board.landedLayer[block] = SingleBlock;
    state.textureSet = 2;
    state.level = 1;
    frame();
    keepShot("regeneration-frame");
    EXPECT_EQ(seenAt(cellCentre(block, 1.0)), "A8") << "the old block, recorded in variant 2";
    EXPECT_EQ(seenAt(panelPoint, Space::Eye), "A3") << "the panel, recorded in variant 1";
    EXPECT_EQ(state.regenPending, 0);
    EXPECT_EQ(state.level, 2);
    EXPECT_NE(state.board.landedLayer, Layer{}) << "a new board was dealt";

    quietBoard();
    frame();
    EXPECT_EQ(seenAt(panelPoint, Space::Eye), seenAt(panelPoint + Point{0.3, 0.0, 0.0}, Space::Eye))
        << "no panel once the new board is in";
    EXPECT_NE(seenAt(panelPoint, Space::Eye), "A3");
}

// The new-game key leaves the panel up, over the running board, until a level is chosen; the
// frame that then deals still shows it, the next does not.
TEST_F(FrameOrderTest, NewGamePanelStaysUntilALevelIsChosen) {
    state.textureSet = 2;
    state.regenPending = 1;
    state.level = 0;
    const Layer board = state.board.landedLayer;
    for (int f = 1; f <= 3; ++f) {
        frame();
        EXPECT_EQ(seenAt(panelPoint, Space::Eye), "A8") << "frame " << f;
        EXPECT_EQ(state.board.landedLayer, board) << "level 0 deals nothing";
    }
    state.level = 2;
    frame();
    EXPECT_EQ(seenAt(panelPoint, Space::Eye), "A8") << "the dealing frame";
    EXPECT_EQ(state.regenPending, 0);
    quietBoard();
    frame();
    EXPECT_NE(seenAt(panelPoint, Space::Eye), "A8");
}

struct FlashCase {
    std::vector<int> clearFrames;
    int firstShown;
    int lastShown;
};

void PrintTo(const FlashCase& flash, std::ostream* out) {
    *out << "shown " << flash.firstShown << ".." << flash.lastShown;
}

class HitFlashTest : public FrameOrderTest, public testing::WithParamInterface<FlashCase> {};

// The plank shows for exactly 100 frames from the clearing frame on; a second clear restarts it.
TEST_P(HitFlashTest, PlankShowsForAHundredFramesFromTheLastClear) {
    const FlashCase& flash = GetParam();
    state.textureSet = 2;
    std::vector<int> shown;
    for (int f = 1; f <= flash.lastShown + 2; ++f) {
        for (int clearAt : flash.clearFrames) {
            if (clearAt == f) {
                clearableSquare(cellAt(10, 10));
            }
        }
        frame();
        if (seenAt(plankPoint, Space::Eye) == "A4") {
            shown.push_back(f);
        }
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), flash.firstShown);
    EXPECT_EQ(shown.back(), flash.lastShown);
    EXPECT_EQ(static_cast<int>(shown.size()), flash.lastShown - flash.firstShown + 1)
        << "shown without a gap";
    EXPECT_EQ(state.hitFlash, 0);
}

INSTANTIATE_TEST_SUITE_P(Clears, HitFlashTest,
                         testing::Values(FlashCase{{1}, 1, 100}, FlashCase{{1, 51}, 1, 150},
                                           FlashCase{{3, 103}, 3, 202}),
                         [](const testing::TestParamInfo<FlashCase>& info) {
                             std::string name = "ClearsAtFrame";
                             for (int f : info.param.clearFrames) {
                                 name += '_';
                                 name += std::to_string(f);
                             }
                             return name;
                         });

// Every push of the frame has its pop, whatever the frame draws, and nothing makes an error.
TEST_F(FrameOrderTest, FrameLeavesTheMatrixStackAsItFoundIt) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::array<Case, 6> cases{{
        {"quiet board", [] {}},
        {"clearing and flash", [this] { clearableSquare(cellAt(10, 10)); }},
        {"flash running", [this] { state.hitFlash = 50; }},
        {"level completed", [this] { state.board.landedLayer = Layer{}; }},
        {"new game pending",
         [this] {
             state.regenPending = 1;
             state.level = 0;
         }},
        {"falling double",
         [this] {
             state.pieceHeight = 4;
             layerAtHeight(state.board, 4)[cellAt(12, 12)] = DoubleBlock;
         }},
    }};
    for (const Case& c : cases) {
        quietBoard();
        c.arrange();
        GLint before = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
        frame();
        GLint after = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
        EXPECT_EQ(before, 1) << c.what;
        EXPECT_EQ(after, before) << c.what;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
        std::array<GLfloat, 16> m{};
        glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
        const std::array<GLfloat, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        EXPECT_EQ(m, identity) << c.what << ": the frame ends in eye space";
    }
}

// Tilts of 3 degrees and less are not applied: the view snaps to the horizontal.
TEST_F(FrameOrderTest, SmallTiltsAreNotAppliedAtAll) {
    const GameState start = state;
    const auto pictureAtPitch = [&](float pitch) {
        state = start;
        state.cameraPitch = pitch;
        frame();
        return offscreen.rgba;
    };
    const std::vector<std::uint8_t> level = pictureAtPitch(0.0f);
    for (float pitch : {3.0f, 2.9f, -12.0f}) {
        EXPECT_EQ(pictureAtPitch(pitch), level) << "pitch " << pitch;
    }
    EXPECT_NE(pictureAtPitch(6.0f), level) << "a tilt above 3 degrees is drawn";
    EXPECT_NE(pictureAtPitch(3.01f), level);
}

// The overlays stand in eye space: turning or tilting the camera does not move them.
TEST_F(FrameOrderTest, OverlaysDoNotFollowTheCamera) {
    const std::array<std::array<float, 2>, 4> cameras{{{0, 30}, {90, 30}, {-45, 75}, {180, 0}}};
    for (const auto& camera : cameras) {
        quietBoard();
        state.textureSet = 2;
        state.cameraYaw = camera[0];
        state.cameraPitch = camera[1];
        state.hitFlash = 1;
        state.regenPending = 1;
        frame();
        EXPECT_EQ(seenAt(plankPoint, Space::Eye), "A4") << "yaw " << camera[0];
        EXPECT_EQ(seenAt(panelPoint, Space::Eye), "A8") << "yaw " << camera[0];
    }
}

// The ornament's spin restarts at 0 once it passes 90000 degrees.
TEST_F(FrameOrderTest, DecorSpinAdvancesOncePerFrameAndWraps) {
    const std::array<std::array<float, 2>, 3> spins{
        {{0.0f, 0.4f}, {89999.0f, 89999.4f}, {89999.8f, 0.0f}}};
    for (const auto& spin : spins) {
        state.decorSpin = spin[0];
        frame();
        EXPECT_FLOAT_EQ(state.decorSpin, spin[1]) << "from " << spin[0];
    }
}

} // namespace

} // namespace zelvo::testkit
