// libFuzzer entry: any bytes at all are measured as a line of lettering, at held sizes and
// scaled ones. Every byte ends up in one glyph (a code point or "?"), so a line is never wider
// than its bytes each as wide as the widest glyph.
#include "assets/textdata/glyph_atlas.h"
#include "render/screen_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const zelvo::AtlasStrike& strike : zelvo::glyphAtlas.strikes) {
        int widest = 0;
        for (const zelvo::AtlasGlyph& glyph : strike.glyphs) {
            widest = glyph.advance > widest ? glyph.advance : widest;
        }
        const int width = zelvo::textWidth(text, strike.pixelSize);
        if (width < 0 ||
            static_cast<std::size_t>(width) > size * static_cast<std::size_t>(widest)) {
            __builtin_trap();
        }
    }
    for (int pixelSize : {1, 17, 300}) {
        if (zelvo::textWidth(text, pixelSize) < 0) {
            __builtin_trap();
        }
    }
    return 0;
}
