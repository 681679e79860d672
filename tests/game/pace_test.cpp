// The player's pace of play: the fall speed changes only how many frames a layer takes, on top
// of what I and K did to the delay, and never the camera; the mouse steps say how many pointer
// movements make one cell.
#include "game_fixture.h"

#include "game/falling_block.h"
#include "game/mouse_steering.h"

#include <vector>

namespace zelvo {
namespace {

struct FallCase {
    const char* name;
    int fallSpeed;
    float fallDelay; // 20 as designed; I and K take one off or put one on
    int framesPerLayer;
};

// A layer falls once the frame count since the last step exceeds the delay, five frames less
// for each step of speed.
const FallCase fallCases[] = {
    {"asDesigned", 0, 20.0f, 21},       {"fastest", 2, 20.0f, 11},
    {"faster", 1, 20.0f, 16},           {"slower", -1, 20.0f, 26},
    {"slowest", -2, 20.0f, 31},         {"fasterAfterTwoI", 1, 18.0f, 14},
    {"slowerAfterTwoK", -1, 22.0f, 28},
};

class FallSpeed : public testkit::GameTest, public testing::WithParamInterface<FallCase> {};

TEST_P(FallSpeed, SetsTheFramesOfEveryLayerAndLeavesTheCamera) {
    const FallCase& c = GetParam();
    state.fallSpeed = c.fallSpeed;
    state.fallDelay = c.fallDelay;
    state.fallTimer = 0;
    state.pieceHeight = fallLayerCount;
    const float yaw = state.cameraYaw;
    const float pitch = state.cameraPitch;
    const float distance = state.cameraDistance;
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 400 && state.pieceHeight > 0; ++frame) {
        const int before = state.pieceHeight;
        gravityTick(state);
        if (state.pieceHeight != before) {
            stepFrames.push_back(frame);
        }
    }
    ASSERT_EQ(stepFrames.size(), static_cast<std::size_t>(fallLayerCount));
    for (std::size_t i = 0; i < stepFrames.size(); ++i) {
        EXPECT_EQ(stepFrames[i], static_cast<int>(i + 1) * c.framesPerLayer) << "layer " << i;
    }
    EXPECT_EQ(state.fallDelay, c.fallDelay);
    EXPECT_EQ(state.cameraYaw, yaw);
    EXPECT_EQ(state.cameraPitch, pitch);
    EXPECT_EQ(state.cameraDistance, distance);
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, FallSpeed, testing::ValuesIn(fallCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MouseSteps : public testkit::GameTest, public testing::WithParamInterface<int> {};

TEST_P(MouseSteps, SayHowManyMovementsMakeOneCell) {
    const int steps = GetParam();
    state.mouseSteps = steps;
    state.cursorCell = 400;
    state.inputTimer = 0;
    state.lastMouseX = 500.0f;
    state.lastMouseY = 300.0f;
    for (int frame = 1; frame <= 20; ++frame) {
        const int before = state.cursorCell;
        steerByPointer(state, 500 - frame, 300); // one movement to the left each frame
        const bool steers = frame % steps == 0;
        EXPECT_EQ(state.cursorCell, steers ? before - 1 : before) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(OneToFive, MouseSteps, testing::Values(1, 2, 3, 4, 5));

} // namespace
} // namespace zelvo
