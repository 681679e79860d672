// What one rendering context owns beside the game state: made by initScene for each new context
// and gone with it. The display lists die with the context too; their numbers are fixed
// (list_numbers.h), so only the texture objects need keeping.
#pragma once

#include <array>

namespace zelvo {

using TextureName = unsigned int; // an OpenGL texture object name; 0 means none

struct ContextResources {
    // texA[1..13] from "picture" (13 is picture/1.bmp again), texB[1..12] from "picture1".
    // Entry 0 of each is unused so that the picture number indexes the table.
    std::array<TextureName, 14> texA{};
    std::array<TextureName, 13> texB{};
    // The run-time lettering's coverage (textdata/glyph_atlas.h), as an alpha texture.
    TextureName glyphAtlas = 0;
};

} // namespace zelvo
