// The letters the game writes at run time (the counter, the options panel, the pause label),
// rendered at build time into one coverage picture: a few pixel sizes of one face, each glyph a
// rectangle of the picture with the metrics to set it on a line.
#pragma once

#include <cstdint>
#include <span>

namespace zelvo {

// Pixel metrics, y growing downwards from the top-left corner of the atlas; a glyph's box is
// placed relative to the pen on the baseline.
struct AtlasGlyph {
    char32_t codePoint;
    std::int16_t x, y;          // top-left corner of its box in the atlas
    std::int16_t width, height; // size of its box; 0 for a blank such as the space
    std::int16_t left;          // from the pen to the box's left edge
    std::int16_t top;           // from the baseline up to the box's top edge
    std::int16_t advance;       // how far the pen moves on
};

// One pixel size: the em's height in pixels, and every glyph at it in order of code point.
struct AtlasStrike {
    int pixelSize;
    int ascender;      // baseline below the top of a line
    int lineHeight;    // from one line's top to the next
    int capitalHeight; // of the letter H
    std::span<const AtlasGlyph> glyphs;
};

struct GlyphAtlas {
    int width, height;                    // powers of two, as OpenGL 1.1 needs
    std::span<const std::uint8_t> alpha;  // width x height coverage bytes, top row first
    std::span<const AtlasStrike> strikes; // by growing pixel size
    // A fully covered square of this side at the atlas's top-left corner, for solid fills.
    int solidSide;
};

extern const GlyphAtlas glyphAtlas; // library zelvo_textdata

} // namespace zelvo
