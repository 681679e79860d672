// The run-time lettering's atlas, built from one DejaVu face with FreeType: which letters, at
// which sizes, rendered and packed into one coverage picture.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zelvo::glyphgen {

struct RasterGlyph {
    char32_t codePoint = 0;
    int width = 0, height = 0; // of the coverage box
    int left = 0, top = 0;     // box placement from the pen on the baseline (top: upwards)
    int advance = 0;
    std::vector<std::uint8_t> coverage; // width x height, top row first
    int x = 0, y = 0;                   // where packing put the box
};

struct RasterStrike {
    int pixelSize = 0;
    int ascender = 0;
    int lineHeight = 0;
    int capitalHeight = 0;
    std::vector<RasterGlyph> glyphs; // by code point
};

struct BuiltAtlas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
    std::vector<RasterStrike> strikes;
    int solidSide = 0;
};

// Every letter the game may write: printable ASCII, the Russian alphabet and a few signs.
std::span<const char32_t> atlasCodePoints();

// The em sizes in pixels, growing.
std::span<const int> atlasPixelSizes();

// Renders every code point at every size from the font file; throws with the reason on failure.
std::vector<RasterStrike> renderStrikes(const std::string& fontPath);

// Packs the strikes' boxes, with a solid square first, into the narrowest power-of-two picture
// that holds them; throws when they need more than the largest.
BuiltAtlas packAtlas(std::vector<RasterStrike> strikes);

// Writes the atlas as a C++ source defining zelvo::glyphAtlas; throws when it cannot.
void writeAtlasSource(const BuiltAtlas& atlas, const std::string& path);

} // namespace zelvo::glyphgen
