// The wide backdrop reaches every edge of the view whatever the screen's shape, shows its picture
// at the scale of the designed quad, and changes nothing else; the classic backdrop stays the
// designed quad, corner for corner.
#include "render/backdrop.h"
#include "shipped_scene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace zelvo::testkit {
namespace {

// The quad as the game was laid out: texture coordinate (s, t), then the vertex.
constexpr QuadCorner designedCorners[4] = {
    {0.0f, 0.0f, -54.5f, -46.6f, -0.5f},
    {1.0f, 0.0f, -54.5f, 36.6f, -0.5f},
    {1.0f, 1.0f, 54.5f, 36.6f, -0.5f},
    {0.0f, 1.0f, 54.5f, -46.6f, -0.5f},
};

struct ViewSize {
    const char* name;
    int width, height;
};

const ViewSize viewSizes[] = {
    {"fourByThree", 1024, 768},
    {"sixteenByNine", 1920, 1080},
    {"twentyOneByNine", 2520, 1080},
    {"nineBySixteen", 1080, 1920},
};

// Half the view's width and height on the backdrop's plane, for the game's 45-degree view.
std::pair<float, float> visibleHalfSize(const ViewSize& size) {
    const float halfHeight = 90.5f * static_cast<float>(std::tan(22.5 * std::numbers::pi / 180.0));
    return {halfHeight * static_cast<float>(size.width) / static_cast<float>(size.height),
            halfHeight};
}

void expectDesigned(const Quad& quad) {
    for (std::size_t i = 0; i < 4; ++i) {
        const QuadCorner& want = designedCorners[i];
        EXPECT_EQ(quad[i].s, want.s) << "corner " << i;
        EXPECT_EQ(quad[i].t, want.t) << "corner " << i;
        EXPECT_EQ(quad[i].x, want.x) << "corner " << i;
        EXPECT_EQ(quad[i].y, want.y) << "corner " << i;
        EXPECT_EQ(quad[i].z, want.z) << "corner " << i;
    }
}

TEST(BackdropQuads, ClassicIsTheDesignedQuadWhateverTheView) {
    for (const ViewSize& size : viewSizes) {
        const auto [halfWidth, halfHeight] = visibleHalfSize(size);
        const BackdropQuads quads = backdropQuads(BackdropFit::classic, halfWidth, halfHeight);
        ASSERT_EQ(quads.count, 1u) << size.name;
        expectDesigned(quads.quads[0]);
    }
}

// Across, the picture runs on at one texel per 109/width units; up, at one per 83.2/height, turned
// back at the quad's top and bottom; a corner that several quads share has one texture coordinate.
TEST(BackdropQuads, WidePicturesKeepTheirScaleAndJoinAtEverySeam) {
    for (const ViewSize& size : viewSizes) {
        SCOPED_TRACE(size.name);
        const auto [halfWidth, halfHeight] = visibleHalfSize(size);
        const BackdropQuads quads = backdropQuads(BackdropFit::wide, halfWidth, halfHeight);
        ASSERT_GE(quads.count, 1u);
        expectDesigned(quads.quads[0]);
        std::map<std::pair<float, float>, std::pair<float, float>> seen;
        float reach[4] = {0, 0, 0, 0}; // left, right, bottom, top
        for (const Quad& quad : quads.used()) {
            const float dx = quad[2].x - quad[0].x;
            const float dy = quad[1].y - quad[0].y;
            ASSERT_GT(dx, 0.0f);
            ASSERT_GT(dy, 0.0f);
            EXPECT_NEAR((quad[2].t - quad[0].t) / dx, 1 / 109.0, 1e-6);
            EXPECT_NEAR(std::fabs((quad[1].s - quad[0].s) / dy), 1 / 83.2, 1e-6);
            for (const QuadCorner& c : quad) {
                const auto [at, added] = seen.try_emplace({c.x, c.y}, std::pair{c.s, c.t});
                EXPECT_NEAR(at->second.first, c.s, 1e-6) << "s at " << c.x << ", " << c.y;
                EXPECT_NEAR(at->second.second, c.t, 1e-6) << "t at " << c.x << ", " << c.y;
                reach[0] = std::min(reach[0], c.x);
                reach[1] = std::max(reach[1], c.x);
                reach[2] = std::min(reach[2], c.y);
                reach[3] = std::max(reach[3], c.y);
            }
        }
        EXPECT_LT(reach[0], -halfWidth);
        EXPECT_GT(reach[1], halfWidth);
        EXPECT_LT(reach[2], -halfHeight);
        EXPECT_GT(reach[3], halfHeight);
    }
}

// A clear colour that nothing in the scene shows, so the uncovered pixels can be counted.
constexpr Rgb8 uncoveredColour{255, 0, 255};

class BackdropFrames : public testing::TestWithParam<ViewSize> {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    OffscreenContext offscreen;

    void SetUp() override {
        ASSERT_TRUE(openShippedScene(offscreen, *state, GetParam().width, GetParam().height));
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    }
    void TearDown() override { closeOffscreenContext(offscreen); }

    // The same few frames of the same game with each fit.
    std::vector<Rgb8> frameWith(BackdropFit fit, const GameState& start) {
        *state = start;
        playFrames(offscreen, *state, RenderOptions{fit}, 3);
        return framePixels(offscreen);
    }
};

TEST_P(BackdropFrames, WideCoversWhatClassicLeavesBareAndChangesNothingElse) {
    const GameState start = *state;
    const std::vector<Rgb8> classic = frameWith(BackdropFit::classic, start);
    const std::vector<Rgb8> wide = frameWith(BackdropFit::wide, start);
    std::size_t bareClassic = 0;
    std::size_t bareWide = 0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < classic.size(); ++i) {
        const bool bare = classic[i] == uncoveredColour;
        bareClassic += bare ? 1 : 0;
        bareWide += wide[i] == uncoveredColour ? 1 : 0;
        changed += !bare && !(wide[i] == classic[i]) ? 1 : 0;
    }
    EXPECT_GT(bareClassic, 0u) << "the classic backdrop should leave the top of the view bare";
    EXPECT_EQ(bareWide, 0u);
    EXPECT_EQ(changed, 0u) << "pixels the classic frame covers must not change";
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, BackdropFrames, testing::ValuesIn(viewSizes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo::testkit
