#include "glyph_atlas_builder.h"

#include <array>

namespace zelvo::glyphgen {

namespace {

struct CodeRange {
    char32_t first, last;
};

// Printable ASCII, then Ё, А..я and ё, then the signs a panel line may want: guillemets, the
// middle dot, the multiplication sign, the dashes, the ellipsis, the numero sign and the arrows.
constexpr std::array<CodeRange, 12> ranges{{
    {0x20, 0x7E},
    {0xAB, 0xAB},
    {0xB7, 0xB7},
    {0xBB, 0xBB},
    {0xD7, 0xD7},
    {0x401, 0x401},
    {0x410, 0x44F},
    {0x451, 0x451},
    {0x2013, 0x2014},
    {0x2026, 0x2026},
    {0x2116, 0x2116},
    {0x2190, 0x2193},
}};

constexpr int codePointCount() {
    int count = 0;
    for (const CodeRange& r : ranges) {
        count += static_cast<int>(r.last - r.first + 1);
    }
    return count;
}

constexpr std::array<char32_t, codePointCount()> codePoints = [] {
    std::array<char32_t, codePointCount()> all{};
    std::size_t at = 0;
    for (const CodeRange& r : ranges) {
        for (char32_t c = r.first; c <= r.last; ++c) {
            all[at++] = c;
        }
    }
    return all;
}();

// 14 px at 640x480 and 20 px at 1280x720 carry the counter, whose capitals must stay at least
// 14 pixels tall at 720 rows; the larger sizes the panel and the pause label.
constexpr std::array<int, 4> pixelSizes{14, 20, 28, 40};

} // namespace

std::span<const char32_t> atlasCodePoints() { return codePoints; }

std::span<const int> atlasPixelSizes() { return pixelSizes; }

} // namespace zelvo::glyphgen
