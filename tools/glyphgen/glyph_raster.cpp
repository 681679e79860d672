// FreeType renders each glyph hinted, as anti-aliased coverage at whole-pixel advances, so a
// line drawn at a strike's own size lands every glyph on the pixel grid.
#include "glyph_atlas_builder.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace zelvo::glyphgen {

namespace {

class Face {
public:
    // A constructor that throws gets no destructor call, so when the font cannot be opened the
    // library is released here by hand before the throw.
    explicit Face(const std::string& path) {
        if (FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("FreeType does not start");
        }
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            FT_Done_FreeType(library);
            throw std::runtime_error("cannot read font " + path);
        }
    }
    // FT_Done_FreeType also destroys the faces opened from the library, so face needs no release
    // of its own. Copying is deleted because two owners would release the same library twice.
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Face face = nullptr;

private:
    FT_Library library = nullptr;
};

// Rounds 26.6 fixed point, 64 units to a pixel, to the nearest pixel: 928 is 14.5 pixels, and (928
// + 32) >> 6 gives 15.
int pixels(FT_Pos value26dot6) { return static_cast<int>((value26dot6 + 32) >> 6); }

// The slot belongs to the face and the next load overwrites it, so the caller copies what it needs
// before asking for another glyph.
FT_GlyphSlot renderGlyph(FT_Face face, char32_t codePoint) {
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is the font's missing-glyph picture, which would otherwise be packed in place of the
    // letter.
    if (index == 0) {
        throw std::runtime_error("the font has no glyph for U+" + std::to_string(codePoint));
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        throw std::runtime_error("cannot render U+" + std::to_string(codePoint));
    }
    return face->glyph;
}

RasterGlyph rasterGlyph(FT_Face face, char32_t codePoint) {
    const FT_GlyphSlot slot = renderGlyph(face, codePoint);
    const FT_Bitmap& bitmap = slot->bitmap;
    RasterGlyph glyph;
    glyph.codePoint = codePoint;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = pixels(slot->advance.x);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width * glyph.height));
    for (int row = 0; row < glyph.height; ++row) {
        // Rows lie pitch bytes apart, which padding can make more than the width, so each is
        // copied separately into the tightly packed coverage. An empty bitmap, such as a space's,
        // leaves only the advance.
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < glyph.width; ++column) {
            glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)] = source[column];
        }
    }
    return glyph;
}

RasterStrike rasterStrike(FT_Face face, int pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        throw std::runtime_error("cannot size the font to " + std::to_string(pixelSize) + " px");
    }
    RasterStrike strike;
    strike.pixelSize = pixelSize;
    strike.ascender = pixels(face->size->metrics.ascender);
    strike.lineHeight = pixels(face->size->metrics.height);
    for (char32_t c : atlasCodePoints()) {
        strike.glyphs.push_back(rasterGlyph(face, c));
        // H stands on the baseline, so its top is the height of a capital.
        if (c == U'H') {
            strike.capitalHeight = strike.glyphs.back().top;
        }
    }
    return strike;
}

} // namespace

std::vector<RasterStrike> renderStrikes(const std::string& fontPath) {
    Face font(fontPath);
    std::vector<RasterStrike> strikes;
    for (int size : atlasPixelSizes()) {
        strikes.push_back(rasterStrike(font.face, size));
    }
    return strikes;
}

} // namespace zelvo::glyphgen
