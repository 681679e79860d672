// The lettering stands out from what lies behind it in every texture set, on a 1920 x 1080 frame
// drawn from the shipped pictures: the new-game text from its panel, the title, the key help and
// the control hint from the backdrop. Contrast is the ratio of relative luminances
// (L1 + 0.05) / (L2 + 0.05), as for text on screens; 3:1 is the floor for large lettering.
// Each text's pixels are those that change when its list is emptied, and what lies behind them is
// read from that second frame. With the English panels chosen, the English lists are what shows.
#include "assets/mesh_lists.h"
#include "shipped_scene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace zelvo::testkit {
namespace {

constexpr int frameWidth = 1920;
constexpr int frameHeight = 1080;
constexpr double contrastNeeded = 3.0;

struct Lettering {
    const char* name;
    unsigned int list;
    bool onPanel; // the new-game panel is up
    TextLanguage language;
};

constexpr TextLanguage ru = TextLanguage::ru;
constexpr TextLanguage en = TextLanguage::en;

const Lettering letterings[] = {
    {"newGameText", newGameTextList, true, ru},
    {"title", titleTextList, false, ru},
    {"keyHelp", keyHelpTextList, false, ru},
    {"controlHint", controlHintTextList, false, ru},
    {"englishNewGameText", englishNewGameTextList, true, en},
    {"englishTitle", titleTextList, false, en},
    {"englishKeyHelp", englishKeyHelpTextList, false, en},
    {"englishControlHint", englishControlHintTextList, false, en},
};

struct Case {
    int textureSet;
    Lettering lettering;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (int set = 1; set <= 4; ++set) {
        for (const Lettering& l : letterings) {
            cases.push_back({set, l});
        }
    }
    return cases;
}

double linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(Rgb8 p) {
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

class LetteringContrast : public testing::TestWithParam<Case> {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    OffscreenContext offscreen;

    void SetUp() override {
        ASSERT_TRUE(openShippedScene(offscreen, *state, frameWidth, frameHeight));
    }
    void TearDown() override { closeOffscreenContext(offscreen); }

    std::vector<Rgb8> frame(const GameState& start, TextLanguage language) {
        *state = start;
        RenderOptions options;
        options.language = language;
        playFrames(offscreen, *state, options, 1);
        return framePixels(offscreen);
    }
};

TEST_P(LetteringContrast, StandsOutFromWhatLiesBehindIt) {
    const Case& c = GetParam();
    state->textureSet = c.textureSet;
    if (c.lettering.onPanel) {
        state->regenPending = 1; // the new-game key: the panel stays until a level is chosen
        state->level = 0;
    }
    const GameState start = *state;
    const std::vector<Rgb8> with = frame(start, c.lettering.language);
    glNewList(c.lettering.list, GL_COMPILE);
    glEndList();
    const std::vector<Rgb8> without = frame(start, c.lettering.language);
    std::vector<double> text;
    std::vector<double> behind;
    for (std::size_t i = 0; i < with.size(); ++i) {
        if (!(with[i] == without[i])) {
            text.push_back(luminance(with[i]));
            behind.push_back(luminance(without[i]));
        }
    }
    ASSERT_GT(text.size(), 1000u) << "the lettering hardly shows";
    const double lText = median(text);
    const double lBehind = median(behind);
    const double ratio = (std::max(lText, lBehind) + 0.05) / (std::min(lText, lBehind) + 0.05);
    std::printf("set %d %-12s text L %.3f behind L %.3f contrast %.2f:1 over %zu pixels\n",
                c.textureSet, c.lettering.name, lText, lBehind, ratio, text.size());
    RecordProperty("contrast", std::to_string(ratio));
    EXPECT_GE(ratio, contrastNeeded);
}

// The other language's lists are not drawn at all: emptying them changes no pixel.
TEST_P(LetteringContrast, TheOtherLanguagesPanelsStayOut) {
    const Case& c = GetParam();
    if (c.lettering.list == titleTextList) {
        return; // one title for both
    }
    const TextLanguage other = c.lettering.language == ru ? en : ru;
    state->textureSet = c.textureSet;
    state->regenPending = 1;
    state->level = 0;
    const GameState start = *state;
    const std::vector<Rgb8> with = frame(start, other);
    glNewList(c.lettering.list, GL_COMPILE);
    glEndList();
    const std::vector<Rgb8> without = frame(start, other);
    EXPECT_TRUE(with == without);
}

INSTANTIATE_TEST_SUITE_P(EverySet, LetteringContrast, testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             return "set" + std::to_string(info.param.textureSet) + "_" +
                                    info.param.lettering.name;
                         });

} // namespace
} // namespace zelvo::testkit
