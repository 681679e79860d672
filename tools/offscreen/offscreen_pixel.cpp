/*
 * Packs one read-back pixel into a number with red in the top byte and alpha in the lowest,
 * whatever the machine's byte order.
 */
#include "offscreen_context.h"

namespace zelvo {

std::uint32_t offscreenPixel(const OffscreenContext& offscreen, int x, int y) {
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(offscreen.width) +
         static_cast<std::size_t>(x)) *
        4;
    const std::uint8_t* p = offscreen.rgba.data() + at;
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

} // namespace zelvo
