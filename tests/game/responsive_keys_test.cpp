// Responsive keys: a tap acts in the frame it is first seen, a hold then repeats at the shared
// throttle's rate; classic keys keep the throttle alone.
#include "game_fixture.h"

#include "game/key_codes.h"
#include "game/key_controls.h"
#include "game/key_state.h"
#include "game/mouse_steering.h"

#include <vector>

namespace zelvo::testkit {
namespace {

class ResponsiveKeysTest : public GameTest {
protected:
    void SetUp() override {
        clearBoard();
        // Cell 400 is column 8 of row 15 on the 28-column board, so a step in each direction has
        // room and changes the cell number by 1 or by 28.
        state.cursorCell = 400;
    }

    // One pass's key checks, as the frame sequence runs them.
    void keyFrame() {
        applyKeyControls(state);
        // This has to follow the key checks: it applies the releases held back for taps, and
        // running it first would let a tapped key go before any check saw it.
        finishKeyFrame(state);
    }

    // A press and its release in one batch of events, then the frame's checks.
    void tap(int key) {
        pressKey(state, key);
        releaseKey(state, key);
        keyFrame();
    }

    // Frames 1..count of a hold that starts in frame 1 in which the cursor moved.
    std::vector<int> moveFramesOfAHold(int key, int count) {
        // Moves are found by comparing the cursor before and after each pass, so the result shows
        // when the key acted and not merely when it was down. By the final release the key has
        // been held over a frame, so it lets go at once and nothing lingers for the next hold.
        std::vector<int> frames;
        pressKey(state, key);
        for (int frame = 1; frame <= count; ++frame) {
            const int before = state.cursorCell;
            keyFrame();
            if (state.cursorCell != before) {
                frames.push_back(frame);
            }
        }
        releaseKey(state, key);
        return frames;
    }
};

struct TapCase {
    const char* name;
    int key;
    // A plain function pointer is enough because the readers capture nothing; they turn float
    // fields into int so that one table can serve both kinds.
    int (*read)(const GameState&);
    int before;
    int afterOneTap;
};

// The before values are those of a fresh fixture with the cursor at 400. Up and down differ from
// it by one row, 400 - 28 = 372 and 400 + 28 = 428. K is read through fallDelay, which it raises
// by one.
const TapCase tapCases[] = {
    {"left", keyLeft, [](const GameState& s) { return s.cursorCell; }, 400, 399},
    {"right", keyRight, [](const GameState& s) { return s.cursorCell; }, 400, 401},
    {"up", keyUp, [](const GameState& s) { return s.cursorCell; }, 400, 372},
    {"down", keyDown, [](const GameState& s) { return s.cursorCell; }, 400, 428},
    {"yaw_o", keyOf('O'), [](const GameState& s) { return static_cast<int>(s.cameraYaw); }, 0, 3},
    {"yaw_p", keyOf('P'), [](const GameState& s) { return static_cast<int>(s.cameraYaw); }, 0, -3},
    {"tilt_i", keyOf('I'), [](const GameState& s) { return static_cast<int>(s.cameraPitch); }, 30,
     33},
    {"tilt_k", keyOf('K'), [](const GameState& s) { return static_cast<int>(s.fallDelay); }, 20,
     21},
    {"variant_y", keyOf('Y'), [](const GameState& s) { return s.textureSet; }, 2, 3},
    {"click_mode_t", keyOf('T'), [](const GameState& s) { return s.clickMode; }, 1, 2},
    {"arm_m", keyOf('M'), [](const GameState& s) { return s.clickMode; }, 1, 5},
    {"new_game_d", keyOf('D'), [](const GameState& s) { return s.regenPending; }, 0, 1},
    {"level_3", keyOf('3'), [](const GameState& s) { return s.level; }, 1, 3},
};

class ResponsiveTapTest : public ResponsiveKeysTest, public testing::WithParamInterface<TapCase> {};

// The classic tap comes first and must change nothing: it raises the counter from 3 to 4, while
// even the cursor keys need 5. The same tap with responsive keys then acts, whatever count was
// left.
TEST_P(ResponsiveTapTest, OneTapActsOnceWithResponsiveKeysAndNotAtAllWithClassic) {
    const TapCase& c = GetParam();
    state.inputTimer = 3; // whatever the counter held, a fresh press acts
    ASSERT_EQ(c.read(state), c.before);
    tap(c.key);
    EXPECT_EQ(c.read(state), c.before) << "classic keys: a tap is under the throttle";

    state.responsiveKeys = true;
    tap(c.key);
    EXPECT_EQ(c.read(state), c.afterOneTap);
    EXPECT_EQ(state.inputTimer, 0) << "the press restarts the shared counter";
    // One more pass without any event shows that the key is up again; a key still down would add
    // to the counter and act later.
    keyFrame();
    EXPECT_EQ(c.read(state), c.afterOneTap) << "the tap's release ends it";
}

INSTANTIATE_TEST_SUITE_P(Keys, ResponsiveTapTest, testing::ValuesIn(tapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Classic keys act on every fifth pass. A responsive press acts in pass 1 and sets the counter to
// 0, so the next moves come five passes apart, at 6, 11 and 16.
TEST_F(ResponsiveKeysTest, AHeldKeyRepeatsAtTheThrottlesRateAfterItsFirstFrame) {
    EXPECT_EQ(moveFramesOfAHold(keyRight, 16), (std::vector<int>{5, 10, 15}));
    keyFrame();
    state.responsiveKeys = true;
    state.inputTimer = 0;
    EXPECT_EQ(moveFramesOfAHold(keyRight, 16), (std::vector<int>{1, 6, 11, 16}));
}

// The first press moves 400 to 399 and restarts the counter, and the three repeats only count it
// up to 3, short of the 5 a move needs. Were each repeat taken as a new press, the cursor would
// end at 396.
TEST_F(ResponsiveKeysTest, AnOperatingSystemRepeatOfAHeldKeyIsNoNewPress) {
    state.responsiveKeys = true;
    pressKey(state, keyLeft);
    keyFrame();
    EXPECT_EQ(state.cursorCell, 399);
    for (int frame = 0; frame < 3; ++frame) {
        pressKey(state, keyLeft); // the key's auto-repeat while held
        keyFrame();
    }
    EXPECT_EQ(state.cursorCell, 399);
    EXPECT_EQ(state.inputTimer, 3);
}

// Three pointer movements make one cell here. Two are counted, then the tap moves the cursor a row
// up to 372 and sets the count back to 0, so 497 and 496 bring it only to 2 and 495 makes the step
// to 371. Without the restart, 497 would already have steered.
TEST_F(ResponsiveKeysTest, ThePointerStillSharesTheCounterTheKeysRestart) {
    state.responsiveKeys = true;
    state.lastMouseX = 500.0f;
    steerByPointer(state, 499, 0);
    steerByPointer(state, 498, 0);
    ASSERT_EQ(state.inputTimer, 2);
    tap(keyUp);
    EXPECT_EQ(state.cursorCell, 372);
    steerByPointer(state, 497, 0);
    steerByPointer(state, 496, 0);
    EXPECT_EQ(state.cursorCell, 372) << "the press restarted the count the pointer adds to";
    steerByPointer(state, 495, 0);
    EXPECT_EQ(state.cursorCell, 371);
}

} // namespace
} // namespace zelvo::testkit
