// Every compiled list spans, as the frame places it, the box the game is laid out around, in the
// shipped set and in the finer one the comparisons use: the vertices are read back from OpenGL's
// feedback, so both the arrays and the list transform count.
#include "assets/mesh_lists.h"
#include "tools/offscreen/offscreen_context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace zelvo {
namespace {

struct AxisSpan {
    double low, high;
};

struct ExpectedExtents {
    const char* name;
    unsigned int list;
    std::array<AxisSpan, 3> span; // x, y, z after the list transform
};

const ExpectedExtents expectedExtents[] = {
    {"title", titleTextList, {{{-0.75, 0.75}, {0.028, 0.372}, {-0.111, 0.111}}}},
    {"keyHelp", keyHelpTextList, {{{-0.5, 0.5}, {-0.397, 0.397}, {-0.030, 0.030}}}},
    {"ornament", ornamentList, {{{-0.5, 0.5}, {-0.307, 0.307}, {-0.055, 0.055}}}},
    {"post", targetPostList, {{{0.173, 0.827}, {-0.9, 4.1}, {0.173, 0.827}}}},
    {"newGame", newGameTextList, {{{-0.357, 0.357}, {-0.338, 0.338}, {-0.051, 0.051}}}},
    {"controlHint", controlHintTextList, {{{-0.05, 1.05}, {1.256, 1.544}, {0.468, 0.532}}}},
};

// Each end of each axis within this share of that axis' length.
constexpr double tolerance = 0.02;

// The cube the lists are read back in: every model fits inside it.
constexpr double half = 5.0;
constexpr int viewportSide = 1000;

// The list's vertices as OpenGL transforms them, back in list coordinates.
std::array<AxisSpan, 3> measuredSpan(unsigned int list) {
    std::vector<GLfloat> feedback(1u << 22);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    glCallList(list);
    const GLint count = glRenderMode(GL_RENDER);
    EXPECT_GT(count, 0) << "the feedback buffer is too small or the list draws nothing";
    std::array<AxisSpan, 3> span{{{1e9, -1e9}, {1e9, -1e9}, {1e9, -1e9}}};
    auto take = [&](const GLfloat* v) {
        // Window x and y run 0..viewportSide over -half..half; depth 0..1 runs from +half to
        // -half, as glOrtho looks down -z.
        const double at[3] = {(v[0] / viewportSide * 2 - 1) * half,
                              (v[1] / viewportSide * 2 - 1) * half, (1 - 2 * v[2]) * half};
        for (std::size_t a = 0; a < 3; ++a) {
            span[a].low = std::min(span[a].low, at[a]);
            span[a].high = std::max(span[a].high, at[a]);
        }
    };
    for (GLint i = 0; i < count;) {
        const auto token = static_cast<GLenum>(feedback[static_cast<std::size_t>(i)]);
        EXPECT_EQ(token, static_cast<GLenum>(GL_POLYGON_TOKEN));
        if (token != GL_POLYGON_TOKEN) {
            break;
        }
        const auto corners = static_cast<GLint>(feedback[static_cast<std::size_t>(i + 1)]);
        for (GLint k = 0; k < corners; ++k) {
            take(&feedback[static_cast<std::size_t>(i + 2 + 3 * k)]);
        }
        i += 2 + 3 * corners;
    }
    return span;
}

struct MeshSetCase {
    const char* name;
    const MeshSet* set;
};

const MeshSetCase meshSets[] = {{"shipped", &shippedMeshes}, {"fine", &fineMeshes}};

class MeshExtents : public testing::TestWithParam<std::tuple<MeshSetCase, ExpectedExtents>> {};

TEST_P(MeshExtents, MatchTheLayoutBoxOnEveryAxis) {
    const auto& [set, expected] = GetParam();
    OffscreenContext offscreen;
    ASSERT_TRUE(openOffscreenContext(offscreen, viewportSide, viewportSide));
    glViewport(0, 0, viewportSide, viewportSide);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    compileMeshListsFrom(*set.set);
    const std::array<AxisSpan, 3> measured = measuredSpan(expected.list);
    const char* axes[3] = {"x", "y", "z"};
    for (std::size_t a = 0; a < 3; ++a) {
        const AxisSpan& want = expected.span[a];
        const double slack = tolerance * (want.high - want.low);
        EXPECT_NEAR(measured[a].low, want.low, slack) << axes[a] << " from";
        EXPECT_NEAR(measured[a].high, want.high, slack) << axes[a] << " to";
        RecordProperty(std::string(axes[a]) + "Span",
                       std::to_string(measured[a].low) + ".." + std::to_string(measured[a].high));
    }
    closeOffscreenContext(offscreen);
}

INSTANTIATE_TEST_SUITE_P(EveryList, MeshExtents,
                         testing::Combine(testing::ValuesIn(meshSets),
                                            testing::ValuesIn(expectedExtents)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

struct Translation {
    const char* name;
    unsigned int original;
    unsigned int english;
};

const Translation translations[] = {
    {"keyHelp", keyHelpTextList, englishKeyHelpTextList},
    {"newGame", newGameTextList, englishNewGameTextList},
    {"controlHint", controlHintTextList, englishControlHintTextList},
};

// An English panel stands where its original stands: the same centre on every axis and the
// same depth; its width and height follow its own words.
TEST(TranslatedExtents, ShareTheOriginalsCentreAndDepth) {
    OffscreenContext offscreen;
    ASSERT_TRUE(openOffscreenContext(offscreen, viewportSide, viewportSide));
    glViewport(0, 0, viewportSide, viewportSide);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    compileMeshLists();
    for (const Translation& t : translations) {
        SCOPED_TRACE(t.name);
        const std::array<AxisSpan, 3> original = measuredSpan(t.original);
        const std::array<AxisSpan, 3> english = measuredSpan(t.english);
        const double width = original[0].high - original[0].low;
        for (std::size_t a = 0; a < 3; ++a) {
            EXPECT_NEAR(english[a].low + english[a].high, original[a].low + original[a].high,
                        0.01 * width)
                << "centre on axis " << a;
        }
        EXPECT_NEAR(english[2].high - english[2].low, original[2].high - original[2].low,
                    0.001 * width);
        EXPECT_GT(english[0].high - english[0].low, 0.5 * width) << "the lettering is there";
    }
    closeOffscreenContext(offscreen);
}

} // namespace
} // namespace zelvo
