// The game draws the same pictures as the committed reference frames: real pictures, real
// meshes, a real offscreen Mesa context. A pixel counts as changed when a channel moves by more
// than a rounding step; at most 0.3 % of a frame may change, which leaves room for surfaces that
// tie in depth and nothing else. A deliberate change of the look re-blesses the frames:
//   ZELVO_BLESS_FRAMES=1 build/release/tests/render/reference_frames_tests
// The frames of a failing scene are written next to the test program for a look.
#include "assets/scene_init.h"
#include "reference_scenes.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"
#include "test_host.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/png_reader.h"
#include "tools/offscreen/png_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace zelvo::testing {

namespace {

constexpr int frameWidth = 960;
constexpr int frameHeight = 540;
constexpr int roundingStep = 8;        // of 255, in any channel
constexpr double allowedShare = 0.003; // of the frame's pixels

std::string referencePath(const std::string& name) {
    return std::string(ZELVO_REFERENCE_DIR) + "/" + name + ".png";
}

// The frame as the window shows it: opaque, top row first.
PngPicture drawnPicture(const OffscreenContext& offscreen) {
    PngPicture picture{offscreen.width, offscreen.height, {}};
    picture.rgb.resize(static_cast<std::size_t>(offscreen.width * offscreen.height) * 3);
    for (int y = 0; y < offscreen.height; ++y) {
        for (int x = 0; x < offscreen.width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * offscreen.width + x) * 4;
            const std::size_t to =
                (static_cast<std::size_t>(offscreen.height - 1 - y) * offscreen.width + x) * 3;
            for (std::size_t k = 0; k < 3; ++k) {
                picture.rgb[to + k] = offscreen.rgba[from + k];
            }
        }
    }
    return picture;
}

bool write(const std::string& path, const PngPicture& picture) {
    return writePng(path, picture.rgb.data(), picture.width, picture.height, 3, false);
}

struct Difference {
    double changedShare = 0; // beyond a rounding step
    double anyChangeShare = 0;
    int largestStep = 0;
};

Difference compare(const PngPicture& a, const PngPicture& b) {
    long changed = 0;
    long anyChange = 0;
    int largest = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        int step = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            step = std::max(step, std::abs(int{a.rgb[i + k]} - int{b.rgb[i + k]}));
        }
        changed += step > roundingStep ? 1 : 0;
        anyChange += step > 0 ? 1 : 0;
        largest = std::max(largest, step);
    }
    const double pixels = static_cast<double>(a.rgb.size() / 3);
    return {static_cast<double>(changed) / pixels, static_cast<double>(anyChange) / pixels,
            largest};
}

class ReferenceFrames : public ::testing::TestWithParam<ReferenceScene> {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    ContextResources textures;
    OffscreenContext offscreen;

    void SetUp() override {
        ASSERT_TRUE(openOffscreenContext(offscreen, frameWidth, frameHeight));
        resizeView(frameWidth, frameHeight);
        initScene(*state, testHost, textures);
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
        ASSERT_TRUE(write(referencePath(scene.name), drawn)) << referencePath(scene.name);
        GTEST_SKIP() << "blessed " << referencePath(scene.name);
    }
    PngPicture reference;
    ASSERT_TRUE(readPng(referencePath(scene.name), reference)) << referencePath(scene.name);
    ASSERT_EQ(reference.width, drawn.width);
    ASSERT_EQ(reference.height, drawn.height);
    const Difference d = compare(reference, drawn);
    std::printf("%s: %.3f %% of the pixels changed beyond rounding, %.3f %% at all\n", scene.name,
                d.changedShare * 100, d.anyChangeShare * 100);
    EXPECT_LE(d.changedShare, allowedShare)
        << "pixels changed beyond rounding: " << d.changedShare * 100 << " %, changed at all "
        << d.anyChangeShare * 100 << " %, largest step " << d.largestStep << "; drawn frame in "
        << ZELVO_FRAME_OUTPUT_DIR;
    if (d.changedShare > allowedShare || std::getenv("ZELVO_KEEP_FRAMES") != nullptr) {
        write(std::string(ZELVO_FRAME_OUTPUT_DIR) + "/" + scene.name + ".png", drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferenceFrames, ::testing::ValuesIn(referenceScenes()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo::testing
