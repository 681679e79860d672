// The DejaVu faces the lettering is cut from, and a glyph's outline as curve segments.
#pragma once

#include "curve_flattening.h"

#include <array>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace zelvo::meshgen {

enum class FontRole { sans, sansBold, sansBoldOblique, sansCondensed };
constexpr int fontRoleCount = 4;

class FontLibrary {
public:
    // Opens the four faces; throws with the file name when one cannot be read.
    explicit FontLibrary(const std::string& fontFolder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Library library() const { return freetype; }
    FT_Face face(FontRole role) const { return faces[static_cast<std::size_t>(role)]; }
    // Loads the glyph unscaled and unhinted, in font units; throws on failure.
    FT_GlyphSlot loadGlyph(FontRole role, unsigned int glyphIndex) const;

private:
    FT_Library freetype = nullptr;
    std::array<FT_Face, fontRoleCount> faces{};
};

// The contours of a glyph placed at origin and scaled from font units (each axis by its own
// factor, so lettering can be drawn taller than the face), each a closed chain of segments with
// the glyph's inside on its left.
std::vector<std::vector<CurveSegment>> glyphContours(const FontLibrary& fonts, FontRole role,
                                                     unsigned int glyphIndex, Vec2 origin,
                                                     Vec2 scale);

} // namespace zelvo::meshgen
