// The run-time lettering on a real Mesa context: what is drawn reads back as the text asked for,
// the measures enclose what is drawn, bad UTF-8 stays harmless, and the scene's state survives.
#include "render_fixture.h"

#include "assets/textdata/glyph_atlas.h"
#include "render/screen_text.h"
#include "text_reader.h"

#include <GL/gl.h>

#include <array>
#include <string>

namespace zelvo::testkit {
namespace {

constexpr TextColour white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr TextColour navy{0.0f, 0.1f, 0.3f, 1.0f};

class ScreenTextTest : public RenderTest {
protected:
    // The box that holds every pixel differing from the plate, or an empty one.
    struct Ink {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    };

    // Draws one line on a navy plate over a frame of the scene and finishes the picture.
    void drawOnPlate(const std::string& text, int x, int y, int size) {
        frame();
        {
            ScreenText screen(textures);
            screen.fill(0, 0, width, height / 2, navy);
            screen.draw(text, x, y, size, white);
        }
        finishOffscreenFrame(offscreen);
    }

    Ink inkOnPlate() const {
        Ink ink;
        for (int row = 0; row < height / 2; ++row) {
            for (int column = 0; column < width; ++column) {
                const std::uint32_t p = offscreenPixel(offscreen, column, height - 1 - row);
                if ((p >> 24) > 8) { // the plate's red is 0, the ink's 255
                    ink.left = std::min(ink.left, column);
                    ink.right = std::max(ink.right, column);
                    ink.top = std::min(ink.top, row);
                    ink.bottom = std::max(ink.bottom, row);
                }
            }
        }
        return ink;
    }
};

struct Line {
    const char* text;
    int size;
};

TEST_F(ScreenTextTest, LettersDrawnAtAnAtlasSizeReadBackAsTheText) {
    constexpr std::array<Line, 6> lines{{
        {"Level 3 Targets 12", 20},
        {"Уровень 4 · целей 0 · блоков 137", 14},
        {"Paused", 40},
        {"Пауза", 28},
        {"Ёжик, «ёлка» — № 5 → ←", 20},
        {"Squares cleared: 1234567890", 14},
    }};
    for (const Line& line : lines) {
        drawOnPlate(line.text, 17, 31, line.size);
        keepShot("screen_text_" + std::to_string(line.size));
        const Lettering look{17, 31, line.size, {255, 255, 255}, {0, 26, 77}};
        EXPECT_EQ(readLettering(offscreen, look), lookalikeFolded(line.text, line.size))
            << line.text << " at " << line.size << " px";
    }
}

TEST_F(ScreenTextTest, MeasuresHoldWhatIsDrawnAtEverySize) {
    for (int size : {10, 14, 17, 20, 24, 28, 40, 52, 64}) {
        const std::string text = "HЖgjy,Q";
        drawOnPlate(text, 40, 20, size);
        const Ink ink = inkOnPlate();
        ASSERT_GE(ink.right, 0) << size;
        // Glyphs may overhang their advance by a pixel or two at either end, never more.
        EXPECT_GE(ink.left, 40 - 2) << size;
        EXPECT_LE(ink.right, 40 + textWidth(text, size) + 2) << size;
        EXPECT_GE(ink.top, 20) << size;
        EXPECT_LT(ink.bottom, 20 + textLineHeight(size)) << size;
        drawOnPlate("H", 40, 20, size);
        const Ink capital = inkOnPlate();
        EXPECT_NEAR(capital.bottom - capital.top + 1, textCapitalHeight(size), 1) << size;
        EXPECT_NEAR(capital.bottom + 1, 20 + textAscender(size), 1) << size;
    }
}

TEST_F(ScreenTextTest, CapitalsAreAtLeastFourteenPixelsAtTwenty) {
    EXPECT_GE(textCapitalHeight(20), 14);
    EXPECT_EQ(atlasSizeAtMost(20), 20);
    EXPECT_EQ(atlasSizeAtMost(100), glyphAtlas.strikes.back().pixelSize);
    EXPECT_EQ(atlasSizeAtMost(1), glyphAtlas.strikes.front().pixelSize);
}

struct BadText {
    std::string bytes;
    const char* drawnAs;
};

TEST_F(ScreenTextTest, BytesThatAreNoUtf8DrawAsQuestionMarks) {
    const std::array<BadText, 8> cases{{
        {"\xff", "?"},
        {"a\xc3", "a?"},                 // cut short at the end
        {"\xc3(", "?("},                 // a lead byte without its continuation
        {"\xc0\xaf", "??"},              // overlong slash
        {"\xed\xa0\x80", "???"},         // a surrogate
        {"\xf4\x90\x80\x80", "????"},    // beyond U+10FFFF
        {"\x80\x80", "??"},              // continuations alone
        {std::string("a\0b", 3), "a?b"}, // a code point the atlas lacks
    }};
    for (const BadText& c : cases) {
        EXPECT_EQ(textWidth(c.bytes, 20), textWidth(c.drawnAs, 20)) << c.drawnAs;
        drawOnPlate(c.bytes, 17, 31, 20);
        const Lettering look{17, 31, 20, {255, 255, 255}, {0, 26, 77}};
        EXPECT_EQ(readLettering(offscreen, look), c.drawnAs);
    }
}

TEST_F(ScreenTextTest, TheScenesStateAndMatricesComeBackAsTheyWere) {
    frame();
    std::array<GLdouble, 16> projection{};
    std::array<GLdouble, 16> model{};
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(1.0f, 2.0f, 3.0f);
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
    glBindTexture(GL_TEXTURE_2D, textures.texA[5]);
    {
        ScreenText screen(textures);
        EXPECT_EQ(screen.width(), width);
        EXPECT_EQ(screen.height(), height);
        screen.fill(0, 0, 10, 10, white);
        screen.draw("x", 0, 0, 20, white);
    }
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_TEXTURE_2D}) {
        EXPECT_TRUE(glIsEnabled(cap)) << cap;
    }
    for (GLenum cap : {GL_BLEND, GL_CULL_FACE}) {
        EXPECT_FALSE(glIsEnabled(cap)) << cap;
    }
    GLint bound = 0;
    GLint mode = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(static_cast<TextureName>(bound), textures.texA[5]);
    EXPECT_EQ(mode, GL_MODELVIEW);
    std::array<GLdouble, 16> after{};
    glGetDoublev(GL_PROJECTION_MATRIX, after.data());
    EXPECT_EQ(after, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, after.data());
    EXPECT_EQ(after, model);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace zelvo::testkit
