/*
 * Drives the key, pointer and click handlers one call per frame or click and checks the cursor,
 * block and mode they leave. These inputs are slowed by a counter, inputTimer, that lives in the
 * state, so the tests state the exact frame of an action. A handler that counts differently or
 * resets at another moment moves those frames. Cases that need a clean counter build their own
 * GameState.
 */
#include "game_fixture.h"

#include "game/key_codes.h"
#include "game/key_controls.h"
#include "game/left_click.h"
#include "game/mouse_steering.h"
#include "game/steering.h"

#include <vector>

namespace zelvo::testkit {
namespace {

class ControlsTest : public GameTest {
protected:
    void SetUp() override { clearBoard(); }

    // Height, cell and layer entry must agree, because steering moves the block's code within the
    // layer at pieceHeight.
    void putBlock(int entry, int height) {
        state.pieceHeight = height;
        state.pieceCell = entry;
        layerAtHeight(state.board, height)[entry] = SingleBlock;
    }

    // Frames 1..count in which the cursor cell changed while the given keys were held.
    std::vector<int> cursorMoveFrames(std::initializer_list<int> held, int count) {
        // The keys stay down after the call, so a second call in the same test would add to them.
        for (int key : held) {
            state.keys[key] = true;
        }
        std::vector<int> frames;
        for (int frame = 1; frame <= count; ++frame) {
            const int before = state.cursorCell;
            applyKeyControls(state);
            if (state.cursorCell != before) {
                frames.push_back(frame);
            }
        }
        return frames;
    }
};

TEST_F(ControlsTest, HeldKeysActOnTheSharedThrottle) {
    state.cursorCell = 400;
    // One held key adds one count a frame and acts on the fifth, after which the count starts
    // again.
    EXPECT_EQ(cursorMoveFrames({keyLeft}, 15), (std::vector<int>{5, 10, 15}));
}

TEST_F(ControlsTest, TwoHeldKeysTakeTurnsInTableOrder) {
    state.cursorCell = 400;
    std::vector<int> cells;
    state.keys[keyLeft] = state.keys[keyRight] = true;
    for (int frame = 1; frame <= 8; ++frame) {
        const int before = state.cursorCell;
        applyKeyControls(state);
        if (state.cursorCell != before) {
            // Packs frame and cell into one number: 3399 is frame 3, cell 399. Cells stay below
            // 1000, so the two cannot mix.
            cells.push_back(frame * 1000 + state.cursorCell);
        }
    }
    // Left in frame 3, Right in frame 5, Left again in frame 8.
    EXPECT_EQ(cells, (std::vector<int>{3399, 5400, 8399}));
}

// M needs nine frames per action, and its effect depends on the mode: the first action sets mode
// 5, the second, finding 5, moves the cursor and returns to 1.
TEST_F(ControlsTest, MArmsThenJumpsTheCursorToCell91) {
    state.cursorCell = 400;
    // Set by hand so that the jump has an old mark to take away.
    state.board.markLayer[400] = 1;
    state.keys[keyOf('M')] = true;
    std::vector<int> modeAt;
    for (int frame = 1; frame <= 18; ++frame) {
        applyKeyControls(state);
        modeAt.push_back(state.clickMode);
    }
    // The vector counts from 0, so index 7 is frame 8, the last before M acts.
    EXPECT_EQ(modeAt[7], 1);
    EXPECT_EQ(modeAt[8], 5) << "frame 9 arms";
    EXPECT_EQ(modeAt[16], 5);
    EXPECT_EQ(modeAt[17], 1) << "frame 18 jumps";
    EXPECT_EQ(state.cursorCell, 91);
    EXPECT_EQ(state.board.markLayer[91], 1);
    EXPECT_EQ(state.board.markLayer[400], 0);
}

TEST_F(ControlsTest, KeyActionsChangeTheirFields) {
    // Each key held alone from a fresh counter, for exactly as many frames as its first action.
    const struct {
        int key;
        int frames;
        float GameState::*field;
        float expected;
    } realCases[] = {
        {keyOf('O'), 5, &GameState::cameraYaw, 3.0f},
        {keyOf('P'), 5, &GameState::cameraYaw, -3.0f},
        {keyOf('I'), 5, &GameState::cameraPitch, 33.0f},
        {keyOf('I'), 5, &GameState::fallDelay, 19.0f},
        {keyOf('K'), 5, &GameState::cameraPitch, 27.0f},
        {keyOf('K'), 5, &GameState::fallDelay, 21.0f},
    };
    for (const auto& c : realCases) {
        // A new state per row releases the previous key and clears its count; otherwise the action
        // would come in another frame.
        GameState fresh;
        fresh.keys[c.key] = true;
        for (int frame = 0; frame < c.frames; ++frame) {
            applyKeyControls(fresh);
        }
        EXPECT_FLOAT_EQ(fresh.*c.field, c.expected) << "key " << c.key;
    }
    const struct {
        int key;
        int frames;
        int GameState::*field;
        int start;
        int expected;
    } intCases[] = {
        {keyOf('Y'), 9, &GameState::textureSet, 2, 3},
        {keyOf('Y'), 9, &GameState::textureSet, 4, 1},
        {keyOf('T'), 5, &GameState::clickMode, 2, 0},
        {keyOf('T'), 5, &GameState::clickMode, 5, 5},
        {keyOf('1'), 5, &GameState::level, 3, 1},
        {keyOf('4'), 5, &GameState::level, 1, 4},
        {keyOf('N'), 9, &GameState::inputTimer, 0, 0},
        {keyOf('D'), 9, &GameState::level, 3, 0},
    };
    for (const auto& c : intCases) {
        GameState fresh;
        // The start value picks the branch: Y wraps from 4 to 1, and T leaves mode 5 alone.
        fresh.*c.field = c.start;
        fresh.keys[c.key] = true;
        for (int frame = 0; frame < c.frames; ++frame) {
            applyKeyControls(fresh);
        }
        EXPECT_EQ(fresh.*c.field, c.expected) << "key " << c.key << " from " << c.start;
    }
}

// The key stays down throughout, so the second nine frames are a second action. It withdraws the
// request but does not bring back level 2.
TEST_F(ControlsTest, NewGameKeyTogglesTheRequest) {
    state.level = 2;
    state.keys[keyOf('D')] = true;
    for (int frame = 0; frame < 9; ++frame) {
        applyKeyControls(state);
    }
    EXPECT_EQ(state.regenPending, 1);
    EXPECT_EQ(state.level, 0);
    for (int frame = 0; frame < 9; ++frame) {
        applyKeyControls(state);
    }
    EXPECT_EQ(state.regenPending, 0);
    EXPECT_EQ(state.level, 0);
}

// Left and Right move by 1, Up and Down by 28, and cursor and block are checked against separate
// limits. From 756, Down would reach 784: the block goes there, the cursor stays. The two can
// therefore drift apart at the edges.
TEST_F(ControlsTest, CursorLimitsAndTheBlockThatIsNotHeldByThem) {
    const struct {
        Direction direction;
        int cursor, block;
        int cursorAfter, blockAfter;
    } cases[] = {
        {Direction::Left, 29, 29, 28, 28},      // wraps to the row before
        {Direction::Left, 1, 1, 1, 0},          // cursor stops at 1; block moves to hidden entry 0
        {Direction::Right, 784, 784, 784, 784}, // would leave the layer: block stays
        {Direction::Up, 20, 28, 20, 0},         // row 1: cursor stays, block goes to entry 0
        {Direction::Up, 20, 20, 20, 20},        // would leave the layer: block stays
        {Direction::Down, 756, 756, 756, 784},  // 756 is a limit for the cursor, not the block
        {Direction::Down, 757, 757, 757, 757},  // would leave the layer: block stays
        {Direction::Left, 0, 0, 1, 0},          // after a spawn at entry 0
    };
    for (const auto& c : cases) {
        GameState fresh;
        fresh.cursorCell = c.cursor;
        fresh.pieceHeight = 4;
        fresh.pieceCell = c.block;
        layerAtHeight(fresh.board, 4)[c.block] = DoubleBlock;
        steerCursor(fresh, c.direction);
        EXPECT_EQ(fresh.cursorCell, c.cursorAfter) << "cursor from " << c.cursor;
        // The mark is expected even where the cursor could not move.
        EXPECT_EQ(fresh.board.markLayer[c.cursorAfter], 1);
        EXPECT_EQ(fresh.pieceCell, c.blockAfter) << "block from " << c.block;
        EXPECT_EQ(layerAtHeight(fresh.board, 4)[c.blockAfter], DoubleBlock);
    }
}

TEST_F(ControlsTest, PointerSteersOneCellEveryThirdFrameOfMovement) {
    state.cursorCell = 400;
    putBlock(400, 6);
    // Movement is measured against the last position, so this makes frame 1 a move of one pixel
    // left with no vertical part.
    state.lastMouseX = 500.0f;
    state.lastMouseY = 300.0f;
    std::vector<int> cells;
    for (int frame = 1; frame <= 9; ++frame) {
        steerByPointer(state, 500 - frame, 300); // steadily to the left
        cells.push_back(state.cursorCell);
    }
    // The count reaches three in frames 3, 6 and 9, whatever the distance moved.
    EXPECT_EQ(cells, (std::vector<int>{400, 400, 399, 399, 399, 398, 398, 398, 397}));
    EXPECT_EQ(state.pieceCell, 397);
    // A still pointer neither counts nor resets.
    state.inputTimer = 2;
    steerByPointer(state, 491, 300);
    // Starting from 2, the move right makes three, steps from 397 to 398 and resets; the move down
    // then leaves 1. Taken in the other order, the step would go down a row instead.
    EXPECT_EQ(state.inputTimer, 2);
    // Right and down in one frame: each counts once.
    steerByPointer(state, 600, 400);
    EXPECT_EQ(state.cursorCell, 398);
    EXPECT_EQ(state.inputTimer, 1);
}

// Three clicks make one mode change: if each click counted, mode 0 would be back at 0 rather than
// at 1. In mode 5 the clicks still use up the count, but the mode stays.
TEST_F(ControlsTest, ClicksCycleTheClickModeButNeverDisarmM) {
    const struct { int mode, expected; } cases[] = {{0, 1}, {1, 2}, {2, 0}, {5, 5}};
    for (const auto& c : cases) {
        GameState fresh;
        fresh.clickMode = c.mode;
        for (int click = 0; click < 3; ++click) {
            countLeftClick(fresh);
        }
        EXPECT_EQ(fresh.clickMode, c.expected);
        EXPECT_EQ(fresh.inputTimer, 0);
    }
}

} // namespace
} // namespace zelvo::testkit
