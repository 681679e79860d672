// The landing guide on the real frames of a committed replay that steers a block over a ring and
// onto its post: wherever the camera puts the landing cell's centre, that pixel shows the guide
// in every frame of the fall, and never without the guide.
#include "app/play_settings.h"
#include "game/game_state.h"
#include "tools/headless/headless_host.h"
#include "tools/headless/timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace zelvo {

namespace {

constexpr int frameWidth = 320;
constexpr int frameHeight = 240;
constexpr int fallFrames = 210; // the first block lands at the end of frame 210
constexpr int postCell = 457;
constexpr int ringCell = 458;

// Where the view puts a board point, worked out here from the camera's description: moved
// 1 down and cameraDistance away, tilted by the pitch (unless 3 degrees or less), turned by the
// yaw, seen through a 45-degree perspective. Window pixels, y from the bottom.
struct Pixel {
    int x, y;
};

Pixel projected(double x, double y, double z, float yaw, float pitch, float distance) {
    const double toRadians = std::numbers::pi / 180.0;
    const double a = yaw * toRadians;
    const double x1 = x * std::cos(a) + z * std::sin(a);
    const double z1 = -x * std::sin(a) + z * std::cos(a);
    const double b = pitch > 3.0f ? pitch * toRadians : 0.0;
    const double y2 = y * std::cos(b) - z1 * std::sin(b);
    const double z2 = y * std::sin(b) + z1 * std::cos(b);
    const double ex = x1;
    const double ey = y2 - 1.0;
    const double ez = z2 + distance;
    const double f = 1.0 / std::tan(22.5 * toRadians);
    const double aspect = static_cast<double>(frameWidth) / frameHeight;
    const double nx = f / aspect * ex / -ez;
    const double ny = f * ey / -ez;
    return {static_cast<int>(std::floor((nx + 1.0) / 2.0 * frameWidth)),
            static_cast<int>(std::floor((ny + 1.0) / 2.0 * frameHeight))};
}

// The tile's top at the centre of cell c: columns run along x, rows along z, both from -14.5.
Pixel cellCentreOnScreen(const GameState& s, int c) {
    const int row = (c - 1) / boardColumns + 1;
    const int column = (c - 1) % boardColumns + 1;
    return projected(column - 14.5, 0.1, row - 14.5, s.cameraYaw, s.cameraPitch, s.cameraDistance);
}

// offscreenPixel gives 0xRRGGBBAA.
bool isGuideCore(std::uint32_t rgba) {
    const int r = static_cast<int>(rgba >> 24);
    const int g = static_cast<int>((rgba >> 16) & 0xffu);
    const int b = static_cast<int>((rgba >> 8) & 0xffu);
    return r >= 230 && g >= 230 && b <= 40;
}

struct FallSeen {
    int fallingFrames = 0;
    int guideFrames = 0;
    std::vector<int> cells; // the landing cells of the fall, each once, in order
};

// The replay's own timeline and settings file, with the guide as asked.
FallSeen playTheFall(bool guide) {
    std::string error;
    Timeline timeline;
    EXPECT_TRUE(readTimelineFile(ZELVO_SOURCE_DIR "/tests/replays/guide_over_ring.timeline",
                                 timeline, error))
        << error;
    RunnerOptions options;
    options.frames = fallFrames;
    options.width = frameWidth;
    options.height = frameHeight;
    options.settingsPath = ZELVO_SOURCE_DIR "/tests/replays/guide_over_ring.settings";
    EXPECT_TRUE(readRunnerSettings(options, error)) << error;
    EXPECT_TRUE(options.render.guide && options.settings.keys == KeyRepeat::responsive);
    options.render.guide = guide;
    const auto state = std::make_unique<GameState>();
    applyPlaySettings(options.settings, *state);
    OffscreenContext offscreen;
    std::ostringstream err;
    HeadlessHost host(options, timeline, offscreen, err);
    FallSeen seen;
    if (!openScene(offscreen, options, *state, host, host.textures)) {
        ADD_FAILURE() << "no offscreen context";
        return seen;
    }
    for (int frame = 1; frame <= fallFrames; ++frame) {
        const GameState drawn = *state; // the pass draws the state it starts with
        host.startFrame(frame);
        runLoopPass(*state, host);
        if (drawn.pieceHeight < 1 || drawn.pieceCell < 1) {
            continue;
        }
        ++seen.fallingFrames;
        if (seen.cells.empty() || seen.cells.back() != drawn.pieceCell) {
            seen.cells.push_back(drawn.pieceCell);
        }
        const Pixel p = cellCentreOnScreen(drawn, drawn.pieceCell);
        finishOffscreenFrame(offscreen); // the runner reads the pixels back only for screenshots
        const bool shows = isGuideCore(offscreenPixel(offscreen, p.x, p.y));
        seen.guideFrames += shows ? 1 : 0;
        EXPECT_EQ(shows, guide) << "frame " << frame << ", cell " << drawn.pieceCell;
    }
    EXPECT_EQ(err.str(), "");
    closeOffscreenContext(offscreen);
    return seen;
}

TEST(GuideReplay, TheLandingCellShowsTheGuideInEveryFrameOfTheFall) {
    const FallSeen seen = playTheFall(true);
    EXPECT_EQ(seen.guideFrames, seen.fallingFrames);
    EXPECT_GE(seen.fallingFrames, 200);
    ASSERT_GE(seen.cells.size(), 2u);
    EXPECT_EQ(seen.cells[seen.cells.size() - 2], ringCell) << "the block passes over the ring";
    EXPECT_EQ(seen.cells.back(), postCell) << "and lands on its post";
}

TEST(GuideReplay, WithoutTheGuideTheLandingCellNeverShowsItsColour) {
    const FallSeen seen = playTheFall(false);
    EXPECT_EQ(seen.guideFrames, 0);
    EXPECT_GE(seen.fallingFrames, 200);
}

} // namespace
} // namespace zelvo
