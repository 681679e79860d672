// The key-help panel and the control hint as lettering, for a player with keys of their own: in
// a real frame of the shipped scene each replaces its mesh inside the mesh's box and changes no
// pixel outside it, at every screen shape.
#include "render/panel_lettering.h"
#include "shipped_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zelvo::testkit {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

constexpr Screen screens[] = {
    {"4x3_640", 640, 480}, {"16x9_1280", 1280, 720}, {"21x9_2560", 2560, 1080}};

// A mesh's box in eye space, from its list's extents and where the decor puts it.
struct EyeBox {
    double left, right, bottom, top, depth;
};

struct PanelCase {
    const char* name;
    LetteredPanel panel;
    EyeBox box;
    std::vector<std::string_view> lines;
};

const PanelCase panelCases[] = {
    // 1 by 0.794 about (-2.4, 0.9, -6).
    {"keyHelp",
     LetteredPanel::keyHelp,
     {-2.9, -1.9, 0.503, 1.297, 6.0},
     {"Keys", "\"Q\" \"P\" - left right", "\"I\" \"K\" - up down", "\"Y\" - colour",
      "\"D\" - new game", "\"M\" - computer plays", "\"N\" - board + -"}},
    // x -0.05..1.05, y 1.256..1.544 at depth 0.5, about (2, -0.6, -7).
    {"controlHint",
     LetteredPanel::controlHint,
     {1.95, 3.05, 0.656, 0.944, 6.5},
     {"Steer with \"A\" \"D\" \"W\" \"S\"", "Select \"T\""}},
    // 0.714 by 0.676 about (0, 0.2, -4), on the new-game panel while a new game waits.
    {"newGame",
     LetteredPanel::newGame,
     {-0.357, 0.357, -0.138, 0.538, 4.0},
     {"New game", "\"F5\" - normal", "\"2\" - fram", "\"3\" - drox", "\"4\" - unise"}},
};

struct Box {
    int left, top, right, bottom; // pixels, y downwards
};

// Through the 45-degree projection.
Box onScreen(const EyeBox& eye, int width, int height) {
    const double focal = 1.0 / std::tan(22.5 * M_PI / 180.0);
    const double aspect = static_cast<double>(width) / height;
    const auto column = [&](double x) {
        return (focal / aspect * x / eye.depth + 1.0) * 0.5 * width;
    };
    const auto row = [&](double y) {
        return height - (focal * y / eye.depth + 1.0) * 0.5 * height;
    };
    return {static_cast<int>(std::floor(column(eye.left))),
            static_cast<int>(std::floor(row(eye.top))),
            static_cast<int>(std::ceil(column(eye.right))),
            static_cast<int>(std::ceil(row(eye.bottom)))};
}

PanelLettering lettering(const std::vector<std::string_view>& lines) {
    PanelLettering text;
    text.shown = true;
    text.lineCount = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::copy(lines[i].begin(), lines[i].end(), text.lines[i].begin());
        text.lengths[i] = lines[i].size();
    }
    return text;
}

std::vector<std::uint8_t> firstFrame(const Screen& s, const RenderOptions& options) {
    OffscreenContext offscreen;
    GameState state;
    EXPECT_TRUE(openShippedScene(offscreen, state, s.width, s.height));
    // D was pressed: the new-game panel waits for a level, with its text.
    state.regenPending = 1;
    state.level = 0;
    playFrames(offscreen, state, options, 1);
    return offscreen.rgba;
}

class PanelLetteringTest : public ::testing::TestWithParam<std::tuple<PanelCase, Screen>> {};

TEST_P(PanelLetteringTest, TakesTheMeshsPlaceAndNothingElse) {
    const auto& [c, s] = GetParam();
    RenderOptions bound;
    PanelLettering* const panels[] = {&bound.keyHelp, &bound.controlHint, &bound.newGame};
    *panels[static_cast<std::size_t>(c.panel)] = lettering(c.lines);
    const std::vector<std::uint8_t> mesh = firstFrame(s, RenderOptions{});
    const std::vector<std::uint8_t> lettered = firstFrame(s, bound);
    ASSERT_EQ(mesh.size(), lettered.size());
    const Box box = onScreen(c.box, s.width, s.height);
    // The mesh's edges and the lettering's shade; across, the lettering's plain face runs wider
    // than the meshes' narrow ones, the control hint's condensed one most.
    const int margin = 2 + s.height / 240;
    const int across = margin + (box.right - box.left);
    int outsideChanged = 0;
    int insideChanged = 0;
    int inked = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const std::size_t i = 4 * (static_cast<std::size_t>(s.height - 1 - y) * s.width + x);
            const bool changed = mesh[i] != lettered[i] || mesh[i + 1] != lettered[i + 1] ||
                                 mesh[i + 2] != lettered[i + 2];
            const bool inside = x >= box.left - across && x <= box.right + across &&
                                y >= box.top - margin && y <= box.bottom + margin;
            (inside ? insideChanged : outsideChanged) += changed;
            // The lettering's pale ink, which the night sky behind the boxes never shows.
            inked += inside && lettered[i] > 200 && lettered[i + 1] > 190 && lettered[i + 2] > 160;
        }
    }
    EXPECT_EQ(outsideChanged, 0);
    const int boxArea = (box.right - box.left) * (box.bottom - box.top);
    EXPECT_GT(insideChanged, boxArea / 20);
    EXPECT_GT(inked, boxArea / 50);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelLetteringTest,
                         ::testing::Combine(::testing::ValuesIn(panelCases),
                                            ::testing::ValuesIn(screens)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace zelvo::testkit
