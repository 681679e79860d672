// The run-time lettering in real frames of the shipped scene: the counter reads back, glyph by
// glyph, as the numbers of the state it was drawn from, in either language and at every screen
// shape, and its plate covers no part of the board; the paused game's picture stays as it was,
// with its label, and play goes on afterwards as if it had never stopped.
#include "game/key_codes.h"
#include "game/key_state.h"
#include "render/camera.h"
#include "render/counter_overlay.h"
#include "render/pause_label.h"
#include "render/screen_text.h"
#include "shipped_scene.h"
#include "text_reader.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zelvo::testkit {
namespace {

struct Screen {
    const char* name;
    int width, height;
    TextLanguage language;
};

// 4:3, 16:9 and 21:9, from the smallest the counter serves to a wide desktop.
constexpr std::array<Screen, 6> screens{{
    {"4x3_640", 640, 480, TextLanguage::ru},
    {"4x3_1024", 1024, 768, TextLanguage::en},
    {"16x9_1280", 1280, 720, TextLanguage::ru},
    {"16x9_1920", 1920, 1080, TextLanguage::en},
    {"21x9_2560", 2560, 1080, TextLanguage::ru},
    {"21x9_1720", 1720, 720, TextLanguage::en},
}};

std::array<int, 3> eightBit(const float (&colour)[3]) {
    return {static_cast<int>(std::lround(colour[0] * 255.0f)),
            static_cast<int>(std::lround(colour[1] * 255.0f)),
            static_cast<int>(std::lround(colour[2] * 255.0f))};
}

// The counter's lines as a player reads them, written here from the state's numbers.
std::array<std::string, 2> counterWords(const GameState& state, int landedShown,
                                        TextLanguage language) {
    const auto n = [](int value) { return std::to_string(value); };
    if (language == TextLanguage::en) {
        return {"Level " + n(state.level) + " · Targets left " + n(state.targetCount),
                "Squares cleared " + n(state.squaresCleared) + " · Blocks landed " +
                    n(landedShown)};
    }
    return {"Уровень " + n(state.level) + " · Осталось целей " + n(state.targetCount),
            "Убрано квадратов " + n(state.squaresCleared) + " · Упало блоков " + n(landedShown)};
}

// Landings of the last frame come after its drawing, so the picture shows the count before them.
int landedBeforeLastFrame(const GameState& state) {
    int landed = state.blocksLanded;
    for (int i = 0; i < state.events.count; ++i) {
        const PlayEventKind kind = state.events.list[static_cast<std::size_t>(i)].kind;
        landed -= kind == PlayEventKind::singleLanded || kind == PlayEventKind::doubleLanded;
    }
    return landed;
}

class LetteringTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        const Screen& s = GetParam();
        ASSERT_TRUE(openShippedScene(offscreen, state, s.width, s.height));
        options.counter = true;
        options.language = s.language;
    }
    void TearDown() override { closeOffscreenContext(offscreen); }

    std::unique_ptr<GameState> owned = std::make_unique<GameState>();
    GameState& state = *owned;
    OffscreenContext offscreen;
    RenderOptions options;
};

TEST_P(LetteringTest, TheCounterReadsAsTheStatesNumbers) {
    const Screen& s = GetParam();
    const CounterLayout layout = counterLayout(s.height);
    struct Tally {
        int level, squares, landed, frames;
    };
    for (const Tally& t : {Tally{1, 0, 0, 1}, Tally{3, 12, 345, 3}, Tally{4, 907, 123456, 2}}) {
        state.level = t.level;
        state.squaresCleared = t.squares;
        state.blocksLanded = t.landed;
        playFrames(offscreen, state, options, t.frames);
        const std::array<std::string, 2> expected =
            counterWords(state, landedBeforeLastFrame(state), s.language);
        for (int line = 0; line < counterLineCount; ++line) {
            const Lettering look{layout.lineX, layout.lineTop[static_cast<std::size_t>(line)],
                                 layout.pixelSize, eightBit(counterInk), eightBit(counterPlate)};
            EXPECT_EQ(readLettering(offscreen, look),
                      lookalikeFolded(expected[static_cast<std::size_t>(line)], layout.pixelSize))
                << "line " << line;
        }
    }
    // Legible: capitals of at least 14 pixels from 720 rows up, and of 10 at 480.
    EXPECT_GE(textCapitalHeight(layout.pixelSize), s.height >= 720 ? 14 : 10);
}

// The screen rectangle that holds every pixel of the counter's plate in the last frame.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Box plateBox(const OffscreenContext& offscreen) {
    const std::array<int, 3> plate = eightBit(counterPlate);
    Box box;
    for (int row = 0; row < offscreen.height; ++row) {
        for (int column = 0; column < offscreen.width; ++column) {
            const std::uint32_t p = offscreenPixel(offscreen, column, offscreen.height - 1 - row);
            const std::array<int, 3> rgb{static_cast<int>(p >> 24),
                                         static_cast<int>((p >> 16) & 0xff),
                                         static_cast<int>((p >> 8) & 0xff)};
            if (rgb == plate) {
                box = {std::min(box.left, column), std::min(box.top, row),
                       std::max(box.right, column), std::max(box.bottom, row)};
            }
        }
    }
    return box;
}

struct ScreenPoint {
    double x, y; // y downwards
};

// Where the corners of the box that holds the whole board land on screen: the slab, and above
// it the highest block can stand, a two-cube block in the top fall layer.
std::vector<ScreenPoint> boardCorners(const GameState& state, int height) {
    std::array<GLdouble, 16> model{};
    std::array<GLdouble, 16> projection{};
    std::array<GLint, 4> viewport{};
    glPushMatrix();
    glLoadIdentity();
    applyCameraTransform(state);
    glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    std::vector<ScreenPoint> corners;
    for (double x : {-14.4, 14.4}) {
        for (double y : {-0.6, 12.0}) {
            for (double z : {-14.4, 14.4}) {
                GLdouble wx = 0, wy = 0, wz = 0;
                gluProject(x, y, z, model.data(), projection.data(), viewport.data(), &wx, &wy,
                           &wz);
                corners.push_back({wx, height - wy});
            }
        }
    }
    return corners;
}

// Inside the convex hull of the points: on the inner side of every edge of their hull, which is
// the case when no line through two of them has the point strictly outside on the far side of
// all others. Checked the plain way: the point lies in a triangle of three of the points.
bool insideHull(const std::vector<ScreenPoint>& points, ScreenPoint p) {
    const auto cross = [](ScreenPoint o, ScreenPoint a, ScreenPoint b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            for (std::size_t k = j + 1; k < points.size(); ++k) {
                const double d1 = cross(points[i], points[j], p);
                const double d2 = cross(points[j], points[k], p);
                const double d3 = cross(points[k], points[i], p);
                const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
                const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
                if (!(negative && positive)) {
                    return true;
                }
            }
        }
    }
    return false;
}

TEST_P(LetteringTest, TheCountersPlateCoversNoPartOfTheBoard) {
    const Screen& s = GetParam();
    state.blocksLanded = 123456; // the widest plate the test draws
    playFrames(offscreen, state, options, 1);
    const Box plate = plateBox(offscreen);
    ASSERT_GE(plate.right, plate.left) << "no plate drawn";
    const std::vector<ScreenPoint> corners = boardCorners(state, s.height);
    for (double x : {double(plate.left), double(plate.right) + 1.0}) {
        for (double y : {double(plate.top), double(plate.bottom) + 1.0}) {
            EXPECT_FALSE(insideHull(corners, {x, y})) << "plate corner " << x << "," << y;
        }
    }
    // The hull's corners may not reach into the plate either.
    for (const ScreenPoint& c : corners) {
        EXPECT_FALSE(c.x >= plate.left && c.x <= plate.right + 1 && c.y >= plate.top &&
                     c.y <= plate.bottom + 1)
            << "board corner " << c.x << "," << c.y;
    }
}

TEST_P(LetteringTest, ThePausedPictureStaysWithItsLabelAndPlayGoesOnAsBefore) {
    const Screen& s = GetParam();
    options.counter = false;
    const auto unpaused = std::make_unique<GameState>(state);
    playFrames(offscreen, state, options, 30);
    pressKey(state, keyPause);
    playFrames(offscreen, state, options, 1);
    const std::vector<std::uint8_t> firstStill = offscreen.rgba;
    releaseKey(state, keyPause);
    playFrames(offscreen, state, options, 120);
    EXPECT_TRUE(offscreen.rgba == firstStill) << "the still picture changed while paused";
    const PauseLabelLayout label = pauseLabelLayout(s.width, s.height, s.language);
    const Lettering look{label.textX, label.textTop, label.pixelSize, eightBit(pauseInk),
                         eightBit(pausePlate)};
    EXPECT_EQ(
        readLettering(offscreen, look),
        lookalikeFolded(s.language == TextLanguage::en ? "Paused" : "Пауза", label.pixelSize));
    pressKey(state, keyPause);
    releaseKey(state, keyPause);
    playFrames(offscreen, state, options, 20);
    const std::vector<std::uint8_t> resumed = offscreen.rgba;
    playFrames(offscreen, *unpaused, options, 50);
    EXPECT_TRUE(offscreen.rgba == resumed) << "play after the pause differs from play without it";
}

INSTANTIATE_TEST_SUITE_P(Screens, LetteringTest, ::testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo::testkit
