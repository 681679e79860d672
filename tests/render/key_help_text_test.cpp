// The key-help panel as lettering, for a player with keys of their own: in a real frame of the
// shipped scene it replaces the mesh inside the mesh's box and changes no pixel outside it, at
// every screen shape.
#include "render/key_help_text.h"
#include "shipped_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace zelvo::testkit {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

constexpr Screen screens[] = {
    {"4x3_640", 640, 480}, {"16x9_1280", 1280, 720}, {"21x9_2560", 2560, 1080}};

// The mesh's box: its list spans 1 by 0.794 about its origin, which the decor puts at
// (-2.4, 0.9, -6) in eye space, seen through the 45-degree projection.
struct Box {
    int left, top, right, bottom; // pixels, y downwards
};

Box meshBox(int width, int height) {
    const double focal = 1.0 / std::tan(22.5 * std::numbers::pi / 180.0);
    const double aspect = static_cast<double>(width) / height;
    const auto column = [&](double x) { return (focal / aspect * x / 6.0 + 1.0) * 0.5 * width; };
    const auto row = [&](double y) { return height - (focal * y / 6.0 + 1.0) * 0.5 * height; };
    return {static_cast<int>(std::floor(column(-2.9))), static_cast<int>(std::floor(row(1.297))),
            static_cast<int>(std::ceil(column(-1.9))), static_cast<int>(std::ceil(row(0.503)))};
}

KeyHelpText playersKeys() {
    constexpr std::string_view lines[] = {"Keys",
                                          "\"Q\" \"P\" - left right",
                                          "\"I\" \"K\" - up down",
                                          "\"Y\" - colour",
                                          "\"D\" - new game",
                                          "\"M\" - computer plays",
                                          "\"N\" - board + -"};
    KeyHelpText text;
    text.shown = true;
    for (std::size_t i = 0; i < keyHelpLineCount; ++i) {
        std::copy(lines[i].begin(), lines[i].end(), text.lines[i].begin());
        text.lengths[i] = lines[i].size();
    }
    return text;
}

std::vector<std::uint8_t> firstFrame(const Screen& s, const RenderOptions& options) {
    OffscreenContext offscreen;
    GameState state;
    EXPECT_TRUE(openShippedScene(offscreen, state, s.width, s.height));
    playFrames(offscreen, state, options, 1);
    return offscreen.rgba;
}

class KeyHelpTextTest : public ::testing::TestWithParam<Screen> {};

TEST_P(KeyHelpTextTest, TakesTheMeshsPlaceAndNothingElse) {
    const Screen& s = GetParam();
    RenderOptions bound;
    bound.keyHelp = playersKeys();
    const std::vector<std::uint8_t> mesh = firstFrame(s, RenderOptions{});
    const std::vector<std::uint8_t> lettering = firstFrame(s, bound);
    ASSERT_EQ(mesh.size(), lettering.size());
    const Box box = meshBox(s.width, s.height);
    // The mesh's edges and the lettering's shade; across, the lettering's face is a little wider
    // than the mesh's narrow one.
    const int margin = 2 + s.height / 240;
    const int across = margin + (box.right - box.left) / 10;
    int outsideChanged = 0;
    int insideChanged = 0;
    int inked = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const std::size_t i = 4 * (static_cast<std::size_t>(s.height - 1 - y) * s.width + x);
            const bool changed = mesh[i] != lettering[i] || mesh[i + 1] != lettering[i + 1] ||
                                 mesh[i + 2] != lettering[i + 2];
            const bool inside = x >= box.left - across && x <= box.right + across &&
                                y >= box.top - margin && y <= box.bottom + margin;
            (inside ? insideChanged : outsideChanged) += changed;

            // The lettering's pale ink, which the night sky behind the box never shows.
            inked +=
                inside && lettering[i] > 200 && lettering[i + 1] > 190 && lettering[i + 2] > 160;
        }
    }
    EXPECT_EQ(outsideChanged, 0);
    const int boxArea = (box.right - box.left) * (box.bottom - box.top);
    EXPECT_GT(insideChanged, boxArea / 20);
    EXPECT_GT(inked, boxArea / 50);
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyHelpTextTest, ::testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo::testkit
