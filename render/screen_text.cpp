/*
 * Measures and draws UTF-8 text, and fills rectangles, in viewport pixels with y running down from
 * the top, all from one atlas texture. A pixel size selects a strike and a scale, and measuring
 * and drawing share that choice and the same decoding, so a measured width matches what is drawn.
 * A ScreenText sets up the GL state when constructed and puts it back when destroyed, so its fills
 * and draws rely on nothing else changing that state in between.
 */
#include "render/screen_text.h"

#include "assets/textdata/glyph_atlas.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr char32_t missingGlyph = U'?';

// Takes the first strike at least as large as asked, so glyphs are shrunk rather than enlarged;
// above the largest, the last is enlarged. The strikes must be in ascending size and not empty.
const AtlasStrike& strikeFor(int pixelSize) {
    for (const AtlasStrike& strike : glyphAtlas.strikes) {
        if (strike.pixelSize >= pixelSize) {
            return strike;
        }
    }
    return glyphAtlas.strikes.back();
}

float scaleOf(const AtlasStrike& strike, int pixelSize) {
    return static_cast<float>(pixelSize) / static_cast<float>(strike.pixelSize);
}

// The binary search needs the strike's glyphs sorted by code point.
const AtlasGlyph* findGlyph(const AtlasStrike& strike, char32_t codePoint) {
    const auto at =
        std::lower_bound(strike.glyphs.begin(), strike.glyphs.end(), codePoint,
                         [](const AtlasGlyph& glyph, char32_t c) { return glyph.codePoint < c; });
    return at != strike.glyphs.end() && at->codePoint == codePoint ? &*at : nullptr;
}

// Each strike must hold the missing glyph itself, since the result of the second lookup is
// dereferenced directly.
const AtlasGlyph& glyphOf(const AtlasStrike& strike, char32_t codePoint) {
    const AtlasGlyph* glyph = findGlyph(strike, codePoint);
    return glyph != nullptr ? *glyph : *findGlyph(strike, missingGlyph);
}

// Takes one code point off the front of text; a byte that starts no well-formed sequence (an
// overlong form, a surrogate, beyond U+10FFFF, cut short) is taken alone as the missing glyph.
char32_t takeCodePoint(std::string_view& text) {
    // The text must not be empty; both callers loop on that condition.
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte's high bits give the sequence's length. A continuation byte, 0x80 to 0xBF,
    // matches none of them and gives 0.
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    // The lead's payload bits come first, then six from each following byte: D0 9F gives 0x10,
    // then 0x10 << 6 | 0x1F = 0x41F.
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1Fu
                 : length == 3 ? lead & 0x0Fu
                               : lead & 0x07u;
    bool wellFormed = length != 0 && text.size() >= static_cast<std::size_t>(length);
    for (int i = 1; wellFormed && i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        wellFormed = next >> 6 == 0x2;
        c = (c << 6) | (next & 0x3Fu);
    }
    // Indexed by length, the least value that needs so many bytes: C0 AF decodes to 0x2F, below
    // 0x80, and is refused.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    wellFormed = wellFormed && c >= smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    // A bad sequence costs one byte, so decoding resumes at the very next one and the callers'
    // loops still move forward.
    text.remove_prefix(wellFormed ? static_cast<std::size_t>(length) : 1);
    return wellFormed ? c : missingGlyph;
}

// The sum stays in the strike's own pixels; textWidth scales and rounds it once, so rounding
// errors do not add up glyph by glyph.
float lineAdvance(std::string_view utf8, const AtlasStrike& strike) {
    int advance = 0;
    while (!utf8.empty()) {
        advance += glyphOf(strike, takeCodePoint(utf8)).advance;
    }
    return static_cast<float>(advance);
}

void setColour(TextColour colour) {
    glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
}

// Emits one quad's corners, so it must run between glBegin and glEnd.
void texelRectangle(float s0, float t0, float s1, float t1, float x0, float y0, float x1,
                    float y1) {
    glTexCoord2f(s0, t0);
    glVertex2f(x0, y0);
    glTexCoord2f(s0, t1);
    glVertex2f(x0, y1);
    glTexCoord2f(s1, t1);
    glVertex2f(x1, y1);
    glTexCoord2f(s1, t0);
    glVertex2f(x1, y0);
}

} // namespace

// Keeps the last strike that fits, which is the largest because they ascend: from 16, 24 and 32, a
// request for 30 gives 24. A request below the smallest still gets the smallest.
int atlasSizeAtMost(int pixelSize) {
    int size = glyphAtlas.strikes.front().pixelSize;
    for (const AtlasStrike& strike : glyphAtlas.strikes) {
        if (strike.pixelSize <= pixelSize) {
            size = strike.pixelSize;
        }
    }
    return size;
}

int textWidth(std::string_view utf8, int pixelSize) {
    const AtlasStrike& strike = strikeFor(pixelSize);
    return static_cast<int>(std::lround(lineAdvance(utf8, strike) * scaleOf(strike, pixelSize)));
}

int textLineHeight(int pixelSize) {
    const AtlasStrike& strike = strikeFor(pixelSize);
    return static_cast<int>(
        std::lround(static_cast<float>(strike.lineHeight) * scaleOf(strike, pixelSize)));
}

int textAscender(int pixelSize) {
    const AtlasStrike& strike = strikeFor(pixelSize);
    return static_cast<int>(
        std::lround(static_cast<float>(strike.ascender) * scaleOf(strike, pixelSize)));
}

int textCapitalHeight(int pixelSize) {
    const AtlasStrike& strike = strikeFor(pixelSize);
    return static_cast<int>(
        std::lround(static_cast<float>(strike.capitalHeight) * scaleOf(strike, pixelSize)));
}

ScreenText::ScreenText(const ContextResources& resources) : atlas(resources.glyphAtlas) {
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    viewWidth = viewport[2];
    viewHeight = viewport[3];
    // These groups hold the enables, blend function, colour, texture binding and texture
    // environment changed below. Matrices belong to no attribute group, so they are pushed
    // separately.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Passing the height as the bottom edge puts y = 0 at the top, with one unit to a pixel.
    glOrtho(0.0, viewWidth, viewHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Modulating multiplies each texel by the current colour, which is how setColour tints the
    // glyphs.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// The matrix mode is in none of the saved groups, so it is left at GL_MODELVIEW whatever it was
// before.
ScreenText::~ScreenText() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

void ScreenText::fill(int x, int y, int width, int height, TextColour colour) {
    // The middle of the atlas's solid square: full coverage under any filter.
    const float s =
        0.5f * static_cast<float>(glyphAtlas.solidSide) / static_cast<float>(glyphAtlas.width);
    const float t =
        0.5f * static_cast<float>(glyphAtlas.solidSide) / static_cast<float>(glyphAtlas.height);
    setColour(colour);
    glBegin(GL_QUADS);
    texelRectangle(s, t, s, t, static_cast<float>(x), static_cast<float>(y),
                   static_cast<float>(x + width), static_cast<float>(y + height));
    glEnd();
}

// Here y is the top of the line, not the baseline. Returns the pen's rounded x after the last
// advance, where following text would start.
int ScreenText::draw(std::string_view utf8, int x, int y, int pixelSize, TextColour colour) {
    const AtlasStrike& strike = strikeFor(pixelSize);
    const float scale = scaleOf(strike, pixelSize);
    // Texel for pixel needs no filter; a scaled strike is smoothed.
    const GLint filter = strike.pixelSize == pixelSize ? GL_NEAREST : GL_LINEAR;
    // The filter belongs to the bound atlas texture and cannot be changed between glBegin and
    // glEnd, so one is chosen for the whole string.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const float sPerTexel = 1.0f / static_cast<float>(glyphAtlas.width);
    const float tPerTexel = 1.0f / static_cast<float>(glyphAtlas.height);
    const float baseline = static_cast<float>(y) + static_cast<float>(strike.ascender) * scale;
    float pen = static_cast<float>(x);
    setColour(colour);
    glBegin(GL_QUADS);
    while (!utf8.empty()) {
        const AtlasGlyph& g = glyphOf(strike, takeCodePoint(utf8));
        // A glyph without an image, such as a space, draws nothing but still moves the pen.
        if (g.width > 0 && g.height > 0) {
            const float left = pen + static_cast<float>(g.left) * scale;
            // The glyph's top counts upwards from the baseline while y runs down, hence the
            // subtraction: baseline 100, top 12 and scale 0.5 give 94.
            const float top = baseline - static_cast<float>(g.top) * scale;
            texelRectangle(static_cast<float>(g.x) * sPerTexel, static_cast<float>(g.y) * tPerTexel,
                           static_cast<float>(g.x + g.width) * sPerTexel,
                           static_cast<float>(g.y + g.height) * tPerTexel, left, top,
                           left + static_cast<float>(g.width) * scale,
                           top + static_cast<float>(g.height) * scale);
        }
        pen += static_cast<float>(g.advance) * scale;
    }
    glEnd();
    return static_cast<int>(std::lround(pen));
}

} // namespace zelvo
