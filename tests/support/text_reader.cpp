/*
 * Recognises drawn text by redrawing it in arithmetic: for each pen position every glyph of one
 * atlas size is blended from plate to ink and compared with the picture's pixels. readLettering
 * picks the size, lets bestGlyph choose among the scores of mismatch, and moves the pen by the
 * chosen glyph's advance, so each position depends on the glyphs read before it. lookalikeFolded
 * puts an expected text through the atlas too, so that both sides of a comparison name identical
 * glyphs alike.
 */
#include "text_reader.h"

#include "assets/textdata/glyph_atlas.h"

#include <cstdlib>
#include <limits>

namespace zelvo::testkit {

namespace {

// Mean difference per pixel and channel, of 255, beyond which no glyph is said to match.
constexpr double matchLimit = 12.0;

// Only an exact size matches; null otherwise, which readLettering reports as text and
// lookalikeFolded treats as nothing to fold.
const AtlasStrike* strikeOfSize(int pixelSize) {
    for (const AtlasStrike& strike : glyphAtlas.strikes) {
        if (strike.pixelSize == pixelSize) {
            return &strike;
        }
    }
    return nullptr;
}

// Outside the glyph's own box the coverage is 0, so mismatch can ask for the whole advance and
// line height, negative positions included, without picking up a neighbouring glyph in the atlas.
int coverageAt(const AtlasGlyph& g, int column, int row) {
    if (column < 0 || row < 0 || column >= g.width || row >= g.height) {
        return 0;
    }
    return glyphAtlas
        .alpha[static_cast<std::size_t>((g.y + row) * glyphAtlas.width + g.x + column)];
}

// Mean difference over the glyph's advance and the whole line box; infinite off the picture.
double mismatch(const OffscreenContext& picture, const Lettering& look, const AtlasStrike& strike,
                const AtlasGlyph& g, int pen) {
    if (pen + g.advance > picture.width || look.top + strike.lineHeight > picture.height) {
        return std::numeric_limits<double>::infinity();
    }
    const int baseline = look.top + strike.ascender;
    long total = 0;
    for (int row = look.top; row < look.top + strike.lineHeight; ++row) {
        for (int column = pen; column < pen + g.advance; ++column) {
            // Picture position to glyph position: the box starts g.left to the right of the pen
            // and g.top above the baseline.
            const int a = coverageAt(g, column - pen - g.left, row - (baseline - g.top));
            // Rows are counted from the top here but offscreenPixel is asked from the bottom,
            // hence the flip.
            const std::uint32_t p = offscreenPixel(picture, column, picture.height - 1 - row);
            for (int channel = 0; channel < 3; ++channel) {
                // Channels sit in the top three bytes, at shifts 24, 16 and 8; the lowest byte is
                // ignored.
                const int drawn = static_cast<int>((p >> (24 - 8 * channel)) & 0xff);
                const auto c = static_cast<std::size_t>(channel);
                // Coverage 0 gives the plate and 255 the ink. With plate 20, ink 220 and coverage
                // 128 the expected value is 20 + 200 * 128 / 255 = 120.
                const int expected = look.plate[c] + (look.ink[c] - look.plate[c]) * a / 255;
                total += std::abs(drawn - expected);
            }
        }
    }
    return static_cast<double>(total) / (3.0 * strike.lineHeight * std::max<int>(g.advance, 1));
}

// The number of leading bits set tells the sequence length; each following byte carries six bits.
// U+0410 becomes D0 90.
void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The closest glyph at the pen; of two nearly as close, the wider, which explains more pixels.
const AtlasGlyph* bestGlyph(const OffscreenContext& picture, const Lettering& look,
                            const AtlasStrike& strike, int pen) {
    const AtlasGlyph* best = nullptr;
    double bestError = matchLimit;
    for (const AtlasGlyph& g : strike.glyphs) {
        const double error = mismatch(picture, look, strike, g, pen);
        // The search starts from the limit of 12, so a first glyph needs an error below 11. After
        // that a glyph wins by being more than 1 lower, or by being wider and less than 1 higher:
        // with 3.0 held, a wider glyph at 3.8 takes over. Equal images leave the earlier one in
        // place.
        if (error < bestError - 1.0 ||
            (best != nullptr && error < bestError + 1.0 && g.advance > best->advance)) {
            best = &g;
            // Keeps the lowest error seen, not the new glyph's, so a run of ever wider glyphs
            // cannot let the error creep upwards.
            bestError = std::min(bestError, error);
        }
    }
    return best;
}

// Metrics are compared before pixels: the same shape at another offset or advance would land
// differently on screen and can be told apart.
bool sameImage(const AtlasGlyph& a, const AtlasGlyph& b) {
    if (a.width != b.width || a.height != b.height || a.left != b.left || a.top != b.top ||
        a.advance != b.advance) {
        return false;
    }
    for (int row = 0; row < a.height; ++row) {
        for (int column = 0; column < a.width; ++column) {
            if (coverageAt(a, column, row) != coverageAt(b, column, row)) {
                return false;
            }
        }
    }
    return true;
}

// Decodes well-formed UTF-8, as the tests write it.
char32_t takeCodePoint(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Strips the length bits from the lead byte: D0 has length 2, so the mask is 0x1F and leaves
    // 0x10; the byte 90 then adds its six bits and gives 0x410.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

} // namespace

std::string lookalikeFolded(const std::string& utf8, int pixelSize) {
    const AtlasStrike* strike = strikeOfSize(pixelSize);
    std::string folded;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = takeCodePoint(utf8, at);
        if (strike != nullptr) {
            for (const AtlasGlyph& g : strike->glyphs) {
                if (g.codePoint == c) {
                    for (const AtlasGlyph& other : strike->glyphs) {
                        if (sameImage(g, other)) {
                            // The first glyph in the strike's order with the same image stands for
                            // the whole set, the same one bestGlyph keeps among equals. The search
                            // always ends, at the latest on g itself. A code point the strike
                            // lacks passes through unchanged.
                            c = other.codePoint;
                            break;
                        }
                    }
                    break;
                }
            }
        }
        appendUtf8(folded, c);
    }
    return folded;
}

std::string readLettering(const OffscreenContext& picture, const Lettering& look) {
    const AtlasStrike* strike = strikeOfSize(look.pixelSize);
    if (strike == nullptr) {
        return "(no such size in the atlas)";
    }
    std::string text;
    std::size_t kept = 0; // length without the trailing blanks
    int blanks = 0;
    int pen = look.x;
    while (pen < picture.width && blanks < 2) {
        const AtlasGlyph* g = bestGlyph(picture, look, *strike, pen);
        if (g == nullptr) {
            appendUtf8(text, 0xFFFD);
            break;
        }
        appendUtf8(text, g->codePoint);
        // Any other glyph resets the count, so single blanks inside a line survive: "A B" and two
        // more blanks stop the loop with kept at 3.
        blanks = g->codePoint == U' ' ? blanks + 1 : 0;
        kept = blanks == 0 ? text.size() : kept;
        pen += g->advance;
    }
    text.resize(kept);
    return text;
}

} // namespace zelvo::testkit
