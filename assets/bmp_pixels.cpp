// Uncompressed rows: palette indices, bit fields and plain BGR, each converted to RGB.
#include "assets/bmp_layout.h"

namespace zelvo {

namespace {

// Turns stored rows into packed RGB, bottom row first, for a layout whose bounds were checked
// beforehand. convertUncompressed finds each row's source and destination and hands both to
// convertRow, which picks a path per pixel from the coding. Indexed pixels go through the palette,
// 24-bit ones swap blue and red, and bit fields are scaled to eight bits per channel.
std::uint8_t scaleChannel(std::uint32_t value, const ChannelMask& channel) {
    // An absent channel reads as 0; without this exit, top would be 0 and the last line would
    // divide by it.
    if (channel.bits == 0) {
        return 0;
    }
    const std::uint32_t raw = (value & channel.mask) >> channel.shift;
    if (channel.bits >= 8) {
        return static_cast<std::uint8_t>(raw >> (channel.bits - 8));
    }
    // Adding top / 2 rounds to nearest: for 5 bits, raw 16 gives (4080 + 15) / 31 = 132, and raw
    // 31 gives exactly 255.
    const std::uint32_t top = (std::uint32_t{1} << channel.bits) - 1;
    return static_cast<std::uint8_t>((raw * 255 + top / 2) / top);
}

void putPaletteColour(const BmpLayout& layout, std::uint32_t index, std::uint8_t* pixel) {
    const std::size_t at = std::size_t{index} * 3; // index < 256 by its bit count
    pixel[0] = layout.palette[at];
    pixel[1] = layout.palette[at + 1];
    pixel[2] = layout.palette[at + 2];
}

void convertRow(const std::uint8_t* row, const BmpLayout& layout, std::uint8_t* out) {
    const int bpp = layout.bitsPerPixel;
    for (std::int32_t x = 0; x < layout.width; ++x) {
        std::uint8_t* pixel = out + std::size_t(x) * 3;
        if (layout.coding == PixelCoding::indexed) {
            const std::size_t bit = std::size_t(x) * bpp;
            const std::uint32_t byte = row[bit / 8];
            // The leftmost pixel sits in the highest bits: at 4 bpp, x = 3 starts at bit 12, so
            // byte 1 is shifted by 0.
            const int shift = 8 - bpp - static_cast<int>(bit % 8);
            putPaletteColour(layout, (byte >> shift) & ((1u << bpp) - 1), pixel);
        } else if (layout.coding == PixelCoding::bgr24) {
            const std::uint8_t* bgr = row + std::size_t(x) * 3;
            pixel[0] = bgr[2];
            pixel[1] = bgr[1];
            pixel[2] = bgr[0];
        } else {
            const std::uint8_t* p = row + std::size_t(x) * (bpp / 8);
            std::uint32_t value = p[0] | (std::uint32_t{p[1]} << 8);
            // A 16-bit pixel must stop at two bytes, or the last one could read past its row.
            if (bpp == 32) {
                value |= (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
            }
            for (int c = 0; c < 3; ++c) {
                pixel[c] = scaleChannel(value, layout.channels[c]);
            }
        }
    }
}

} // namespace

BmpError convertUncompressed(std::span<const std::uint8_t> bytes, const BmpLayout& layout,
                             std::uint8_t* out) {
    // Stored rows include fill and output rows do not: three 24-bit pixels take 12 bytes here but
    // 9 in out.
    const std::uint64_t stride = bmpRowStride(layout);
    const std::size_t outStride = std::size_t(layout.width) * 3;
    for (std::int32_t y = 0; y < layout.height; ++y) {
        const std::int32_t bottomUpRow = layout.topDown ? layout.height - 1 - y : y;
        const std::uint8_t* row = bytes.data() + layout.pixelOffset + stride * y;
        convertRow(row, layout, out + outStride * bottomUpRow);
    }
    return BmpError::none;
}

} // namespace zelvo
