// What a player sees of the landing guide on frames drawn from the shipped pictures at 1280x720:
// in every texture set, over whatever stands on the landing cell, one of the guide's two bands
// stands out from what lies under it by at least 3:1 (the floor for large marks), and the two
// bands from each other; the tint marks ring blocks and nothing else. Contrast is the ratio of
// relative luminances (L1 + 0.05) / (L2 + 0.05). The guide's pixels are those that change when it
// is turned on; what lies under them is read from the frame without it.
#include "game/board_dealer.h"
#include "render/landing_guide.h"
#include "shipped_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zelvo::testkit {
namespace {

constexpr int frameWidth = 1280;
constexpr int frameHeight = 720;
constexpr double contrastNeeded = 3.0;
constexpr CellIndex landingCell = 406; // row 15, column 14, in the middle of the view
constexpr CellIndex keepAliveCentre = 70;

double linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(Rgb8 p) {
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1.0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

bool near(Rgb8 p, GuideColour c) {
    return std::abs(p.r - c.r) <= 24 && std::abs(p.g - c.g) <= 24 && std::abs(p.b - c.b) <= 24;
}

// What stands on the landing cell.
struct Standing {
    const char* name;
    void (*place)(Layer& landed);
};

const Standing standings[] = {
    {"tile", [](Layer&) {}},
    {"post", [](Layer& l) { placeTargetGroup(l, landingCell); }},
    {"ring", [](Layer& l) { placeTargetGroup(l, landingCell + 1); }},
    {"tall", [](Layer& l) { l[landingCell] = DoubleBlock; }},
};

struct Case {
    int textureSet;
    Standing standing;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (int set = 1; set <= 4; ++set) {
        for (const Standing& s : standings) {
            cases.push_back({set, s});
        }
    }
    return cases;
}

class GuideLook : public ::testing::TestWithParam<Case> {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    OffscreenContext offscreen;

    void SetUp() override {
        ASSERT_TRUE(openShippedScene(offscreen, *state, frameWidth, frameHeight));
    }
    void TearDown() override { closeOffscreenContext(offscreen); }

    // A board with only a group that keeps it from completing and what the case stands on the
    // landing cell.
    GameState board(const Case& c) const {
        GameState s = *state;
        s.board.landedLayer.fill(Empty);
        s.board.markLayer.fill(0);
        for (Layer& layer : s.board.fallLayers) {
            layer.fill(Empty);
        }
        placeTargetGroup(s.board.landedLayer, keepAliveCentre);
        c.standing.place(s.board.landedLayer);
        s.textureSet = c.textureSet;
        s.pieceHeight = 0;
        return s;
    }

    // The same board with a block falling at height 6 over the landing cell.
    static GameState withFallingBlock(GameState s) {
        s.pieceHeight = 6;
        s.pieceCell = landingCell;
        s.cursorCell = landingCell;
        s.board.markLayer[landingCell] = 1;
        layerAtHeight(s.board, 6)[landingCell] = SingleBlock;
        return s;
    }

    std::vector<Rgb8> frame(const GameState& start, bool guide) {
        *state = start;
        RenderOptions options;
        options.guide = guide;
        playFrames(offscreen, *state, options, 1);
        return framePixels(offscreen);
    }
};

TEST_P(GuideLook, OneBandStandsOutFromWhatLiesUnderTheGuide) {
    const Case& c = GetParam();
    const GameState start = withFallingBlock(board(c));
    const std::vector<Rgb8> without = frame(start, false);
    const std::vector<Rgb8> with = frame(start, true);
    std::vector<double> under;
    std::vector<double> core;
    std::vector<double> rim;
    for (std::size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i]) {
            continue;
        }
        if (near(with[i], guideCore)) {
            core.push_back(luminance(with[i]));
            under.push_back(luminance(without[i]));
        } else if (near(with[i], guideRim)) {
            rim.push_back(luminance(with[i]));
            under.push_back(luminance(without[i]));
        }
    }
    ASSERT_GT(core.size(), 200u) << "the guide's core hardly shows";
    ASSERT_GT(rim.size(), 200u) << "the guide's rim hardly shows";
    const double lUnder = median(under);
    const double lCore = median(core);
    const double lRim = median(rim);
    const double best = std::max(contrast(lCore, lUnder), contrast(lRim, lUnder));
    std::printf("set %d %-4s under L %.3f core %.2f:1 rim %.2f:1, bands %.2f:1\n", c.textureSet,
                c.standing.name, lUnder, contrast(lCore, lUnder), contrast(lRim, lUnder),
                contrast(lCore, lRim));
    EXPECT_GE(best, contrastNeeded);
    EXPECT_GE(contrast(lCore, lRim), contrastNeeded);
}

TEST_P(GuideLook, TheTintMarksRingBlocksAndNothingElse) {
    const Case& c = GetParam();
    const GameState start = board(c); // no block falls, so no guide line is drawn
    const std::vector<Rgb8> without = frame(start, false);
    const std::vector<Rgb8> with = frame(start, true);
    GameState singles = start;
    for (CellCode& code : singles.board.landedLayer) {
        code = code == RingBlock ? SingleBlock : code;
    }
    const std::vector<Rgb8> singlesWithout = frame(singles, false);
    const std::vector<Rgb8> singlesWith = frame(singles, true);
    std::size_t tinted = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
        tinted += with[i] == without[i] ? 0 : 1;
    }
    EXPECT_GT(tinted, 500u) << "the ring blocks look as without the guide";
    EXPECT_EQ(singlesWith, singlesWithout) << "single blocks and the rest keep their look";
}

INSTANTIATE_TEST_SUITE_P(EverySet, GuideLook, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             return "set" + std::to_string(info.param.textureSet) + "_" +
                                    info.param.standing.name;
                         });

} // namespace
} // namespace zelvo::testkit
