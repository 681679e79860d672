// Reads back lettering drawn on an opaque plate, glyph by glyph, from the glyph atlas itself: at
// each pen position, the glyph whose coverage, blended from the plate's colour to the ink's,
// lies closest to the pixels there. Written from the atlas's metrics alone, so it checks what
// was drawn, not how the drawing code chose it.
#pragma once

#include "tools/offscreen/offscreen_context.h"

#include <array>
#include <string>

namespace zelvo::testkit {

struct Lettering {
    int x, top;    // the line box's top-left corner, y downwards from the top row
    int pixelSize; // a size the atlas holds: its glyphs land on whole pixels
    std::array<int, 3> ink;
    std::array<int, 3> plate;
};

// The line as UTF-8, read until two blanks in a row or the edge of the picture; trailing blanks
// dropped. A position no glyph matches closely reads as U+FFFD.
std::string readLettering(const OffscreenContext& picture, const Lettering& look);

// Letters that look alike at a size (Latin "A" and Cyrillic "А") cannot be told apart on
// screen; the reader gives the lowest code point of each such set. This maps a text the same way.
std::string lookalikeFolded(const std::string& utf8, int pixelSize);

} // namespace zelvo::testkit
