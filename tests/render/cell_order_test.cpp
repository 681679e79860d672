// The grouped board drawing against the plain cell-order drawing (cell_order_drawing.h): the
// same frames, over the reference scenes and frames of the committed replays, at three depths
// of the depth buffer. Each scene is played to its last frame, which is then drawn both ways
// from the same state.
#include "assets/scene_init.h"
#include "game/game_state.h"
#include "cell_order_drawing.h"
#include "frame_compare.h"
#include "game/frame_sequence.h"
#include "reference_scenes.h"
#include "render/view_setup.h"
#include "tools/headless/replay_loop.h"
#include "tools/offscreen/quiet_host.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zelvo::testkit {

namespace {

constexpr int frameWidth = 960;
constexpr int frameHeight = 540;

QuietHost quietHost;

// A frame of a committed replay: the timeline in tests/replays and the frame drawn.
struct ReplayFrame {
    const char* name;
    const char* replay;
    int frame;
};

constexpr ReplayFrame replayFrames[] = {
    {"replay_start", "idle_3000", 40},
    {"replay_busy_board", "idle_3000", 1500},
    {"replay_turned", "keys_held_and_tapped", 300},
    {"replay_flash", "square_and_ring", 390},
    {"replay_panel", "new_game_keys", 40},
};

struct ComparedScene {
    std::string name;
    const ReferenceScene* reference = nullptr; // or
    const ReplayFrame* replay = nullptr;
};

std::vector<ComparedScene> comparedScenes() {
    std::vector<ComparedScene> scenes;
    for (const ReferenceScene& scene : referenceScenes()) {
        scenes.push_back({scene.name, &scene, nullptr});
    }
    for (const ReplayFrame& frame : replayFrames) {
        scenes.push_back({frame.name, nullptr, &frame});
    }
    return scenes;
}

// 16 bits, the least the window asks for, tie wherever surfaces meet; 24 are what GPUs give;
// 32 what the window gets from Mesa under X.
constexpr int comparedDepths[] = {16, 24, 32};

// Beyond a rounding step: Mesa rounds a long batch of vertices a little differently from a
// short one, which can move a pixel onto the next texel of the same surface. Drawn with a flush
// after every shape, the grouped board equals the cell order to the pixel.
constexpr long strayPixels = 4;

using Case = std::tuple<int, ComparedScene>;

class CellOrder : public testing::TestWithParam<Case> {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    ContextResources textures;
    OffscreenContext offscreen;
    Timeline timeline;

    void SetUp() override {
        ASSERT_TRUE(
            openOffscreenContext(offscreen, frameWidth, frameHeight, std::get<0>(GetParam())));
        resizeView(frameWidth, frameHeight);
        initGameState(*state);
        initScene(quietHost, textures);
    }
    void TearDown() override { closeOffscreenContext(offscreen); }

    // The scene's last frame drawn from the state before it, by the given drawing.
    PngPicture lastFrame(const GameState& before, const ReplayLoop* replay, FrameDrawing& drawing) {
        const auto played = std::make_unique<GameState>(before);
        if (replay == nullptr) {
            runFrame(*played, &drawing, quietHost);
        } else {
            ReplayLoop loop = *replay;
            loop.draw = &drawing;
            loop.pass(*played);
        }
        finishOffscreenFrame(offscreen);
        return drawnPicture(offscreen);
    }

    // Plays the scene up to its last frame, without drawing.
    void playToLastFrame(const ComparedScene& scene, std::unique_ptr<ReplayLoop>& replay) {
        if (scene.reference != nullptr) {
            scene.reference->arrange(*state);
            for (int frame = 1; frame < scene.reference->frames; ++frame) {
                runFrame(*state, nullptr, quietHost);
            }
            return;
        }
        std::string error;
        const std::string path = std::string("tests/replays/") + scene.replay->replay + ".timeline";
        ASSERT_TRUE(readTimelineFile(path, timeline, error)) << error;
        replay = std::make_unique<ReplayLoop>(timeline, quietHost);
        while (replay->frame < scene.replay->frame) {
            ASSERT_TRUE(replay->pass(*state));
        }
        ASSERT_FALSE(replay->metNewContext) << "a new context is not one drawing's frame";
    }
};

TEST_P(CellOrder, GroupedBoardKeepsEveryWinnerOfTheCellOrder) {
    const auto& [depth, scene] = GetParam();
    std::unique_ptr<ReplayLoop> replay;
    ASSERT_NO_FATAL_FAILURE(playToLastFrame(scene, replay));
    SceneDrawing grouped(textures);
    CellOrderDrawing cellOrder(textures);
    const PngPicture shipped = lastFrame(*state, replay.get(), grouped);
    const PngPicture plain = lastFrame(*state, replay.get(), cellOrder);
    const Difference d = compare(plain, shipped);
    std::printf("%s at %d depth bits: %ld pixels differ beyond rounding (%.3f %%), %ld at all, "
                "largest step %d, first at (%d, %d)\n",
                scene.name.c_str(), depth, d.changed, d.changedShare() * 100, d.anyChange,
                d.largestStep, d.firstX, d.firstY);
    if (std::getenv("ZELVO_KEEP_FRAMES") != nullptr) {
        const std::string stem =
            std::string(ZELVO_FRAME_OUTPUT_DIR) + "/" + scene.name + "_" + std::to_string(depth);
        writePicture(stem + "_grouped.png", shipped);
        writePicture(stem + "_cell_order.png", plain);
    }
    EXPECT_LE(d.changed, strayPixels) << "first at (" << d.firstX << ", " << d.firstY << ")";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CellOrder,
                         testing::Combine(testing::ValuesIn(comparedDepths),
                                            testing::ValuesIn(comparedScenes())),
                         [](const auto& info) {
                             return std::get<1>(info.param).name + "_depth" +
                                    std::to_string(std::get<0>(info.param));
                         });

} // namespace
} // namespace zelvo::testkit
