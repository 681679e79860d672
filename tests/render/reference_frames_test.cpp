// The game draws the same pictures as the committed reference frames: real pictures, real
// meshes, a real offscreen Mesa context. A pixel counts as changed when a channel moves by more
// than a rounding step; at most 0.3 % of a frame may change, which leaves room for surfaces that
// tie in depth and nothing else. A deliberate change of the look re-blesses the frames:
//   ZELVO_BLESS_FRAMES=1 build/release/tests/render/reference_frames_tests
// The frames of a failing scene are written next to the test program for a look.
#include "assets/scene_init.h"
#include "frame_compare.h"
#include "game/game_state.h"
#include "reference_scenes.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"
#include "test_host.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/png_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace zelvo::testkit {

namespace {

constexpr int frameWidth = 960;
constexpr int frameHeight = 540;
constexpr double allowedShare = 0.003; // of the frame's pixels

std::string referencePath(const std::string& name) {
    return std::string(ZELVO_REFERENCE_DIR) + "/" + name + ".png";
}

class ReferenceFrames : public testing::TestWithParam<ReferenceScene> {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    ContextResources textures;
    OffscreenContext offscreen;

    void SetUp() override {
        ASSERT_TRUE(openOffscreenContext(offscreen, frameWidth, frameHeight));
        resizeView(frameWidth, frameHeight);
        initGameState(*state);
        initScene(testHost, textures);
    }
    void TearDown() override { closeOffscreenContext(offscreen); }

    PngPicture play(const ReferenceScene& scene) {
        scene.arrange(*state);
        for (int frame = 0; frame < scene.frames; ++frame) {
            drawFrame(*state, testHost, textures);
        }
        finishOffscreenFrame(offscreen);
        return drawnPicture(offscreen);
    }
};

TEST_P(ReferenceFrames, FrameMatchesItsReference) {
    const ReferenceScene& scene = GetParam();
    const PngPicture drawn = play(scene);
    if (std::getenv("ZELVO_BLESS_FRAMES") != nullptr) {
        ASSERT_TRUE(writePicture(referencePath(scene.name), drawn)) << referencePath(scene.name);
        GTEST_SKIP() << "blessed " << referencePath(scene.name);
    }
    PngPicture reference;
    ASSERT_TRUE(readPng(referencePath(scene.name), reference)) << referencePath(scene.name);
    ASSERT_EQ(reference.width, drawn.width);
    ASSERT_EQ(reference.height, drawn.height);
    const Difference d = compare(reference, drawn);
    std::printf("%s: %ld pixels (%.3f %%) changed beyond rounding, %ld (%.3f %%) at all\n",
                scene.name, d.changed, d.changedShare() * 100, d.anyChange,
                d.anyChangeShare() * 100);
    EXPECT_LE(d.changedShare(), allowedShare)
        << "pixels changed beyond rounding: " << d.changedShare() * 100 << " %, changed at all "
        << d.anyChangeShare() * 100 << " %, largest step " << d.largestStep << "; drawn frame in "
        << ZELVO_FRAME_OUTPUT_DIR;
    if (d.changedShare() > allowedShare || std::getenv("ZELVO_KEEP_FRAMES") != nullptr) {
        writePicture(std::string(ZELVO_FRAME_OUTPUT_DIR) + "/" + scene.name + ".png", drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferenceFrames, testing::ValuesIn(referenceScenes()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo::testkit
