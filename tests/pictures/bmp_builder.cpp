/*
 * Turns a BmpParts description into the bytes of a BMP file, and packs RGB rows into the form such
 * a file stores. The output of storeRows can serve as BmpParts::pixels; buildBmp then lays out
 * file header, info header, masks, palette and pixels in one zero-filled buffer, so a field left
 * unwritten reads as zero. The parts are not checked against each other, which lets a caller
 * describe a file that contradicts itself.
 */
#include "bmp_builder.h"

#include <algorithm>

namespace zelvo::testkit {

namespace {

void put16(Bytes& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(Bytes& out, std::size_t at, std::uint32_t value) {
    put16(out, at, value & 0xFFFF);
    put16(out, at + 2, value >> 16);
}

// The 12-byte header has 16-bit sides and no compression or colour count, so those parts are
// dropped for it. Larger headers hold a negative height in two's complement: -2 becomes
// 0xFFFFFFFE.
void putHeader(Bytes& out, const BmpParts& parts) {
    const std::size_t at = 14;
    put32(out, at, parts.headerSize);
    if (parts.headerSize == 12) {
        put16(out, at + 4, static_cast<std::uint32_t>(parts.width));
        put16(out, at + 6, static_cast<std::uint32_t>(parts.height));
        put16(out, at + 8, 1);
        put16(out, at + 10, parts.bitsPerPixel);
        return;
    }
    put32(out, at + 4, static_cast<std::uint32_t>(parts.width));
    put32(out, at + 8, static_cast<std::uint32_t>(parts.height));
    put16(out, at + 12, 1);
    put16(out, at + 14, parts.bitsPerPixel);
    put32(out, at + 16, parts.compression);
    put32(out, at + 20, static_cast<std::uint32_t>(parts.pixels.size()));
    put32(out, at + 32, parts.coloursUsed);
    if (parts.headerSize >= 108) {
        for (std::size_t i = 0; i < parts.masks.size() && i < 4; ++i) {
            put32(out, at + 40 + 4 * i, parts.masks[i]);
        }
        put32(out, at + 56, 0x73524742); // 'sRGB'
    }
}

// The first equal entry wins; a colour missing from the palette gives palette.size(), one past the
// last index.
std::uint32_t indexOf(const std::vector<Rgb>& palette, const std::uint8_t* rgb) {
    const auto found = std::find(palette.begin(), palette.end(), Rgb{rgb[0], rgb[1], rgb[2]});
    return static_cast<std::uint32_t>(found - palette.begin());
}

int bitsOf(RowCoding coding) {
    switch (coding) {
    case RowCoding::bgr24:
        return 24;
    case RowCoding::bgrx32:
        return 32;
    case RowCoding::rgb555:
    case RowCoding::rgb565:
        return 16;
    case RowCoding::indexed1:
        return 1;
    case RowCoding::indexed4:
        return 4;
    case RowCoding::indexed8:
        return 8;
    }
    return 0;
}

// Keeps the top bits of each channel, red highest: yellow (255, 255, 0) gives 0xFFE0 with six
// green bits and 0x7FE0 with five.
std::uint32_t packed16(const std::uint8_t* rgb, bool greenSixBits) {
    const std::uint32_t greenBits = greenSixBits ? 6 : 5;
    return (std::uint32_t{rgb[0]} >> 3) << (5 + greenBits) |
           (std::uint32_t{rgb[1]} >> (8 - greenBits)) << 5 | (std::uint32_t{rgb[2]} >> 3);
}

void storePixel(std::uint8_t* row, int x, const std::uint8_t* rgb, RowCoding coding,
                const std::vector<Rgb>& palette) {
    const int bits = bitsOf(coding);
    switch (coding) {
    case RowCoding::bgr24:
    case RowCoding::bgrx32:
        row[x * bits / 8] = rgb[2];
        row[x * bits / 8 + 1] = rgb[1];
        row[x * bits / 8 + 2] = rgb[0];
        return;
    case RowCoding::rgb555:
    case RowCoding::rgb565: {
        const std::uint32_t value = packed16(rgb, coding == RowCoding::rgb565);
        row[x * 2] = static_cast<std::uint8_t>(value);
        row[x * 2 + 1] = static_cast<std::uint8_t>(value >> 8);
        return;
    }
    default: {
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
        // OR-ing keeps the neighbours in the byte, so the row must start zeroed.
        const int bit = x * bits;
        row[bit / 8] |= static_cast<std::uint8_t>(indexOf(palette, rgb) << (8 - bits - bit % 8));
    }
    }
}

} // namespace

Bytes buildBmp(const BmpParts& parts) {
    // When masks follow a 40-byte header, exactly three are written, so a non-empty list needs at
    // least three entries.
    const bool masksAfterHeader = parts.headerSize == 40 && !parts.masks.empty();
    const std::size_t paletteStart = 14 + parts.headerSize + (masksAfterHeader ? 12 : 0);
    const std::size_t entryBytes = parts.headerSize == 12 ? 3 : 4;
    const std::size_t pixelStart = paletteStart + parts.palette.size() * entryBytes;
    Bytes out(pixelStart + parts.pixels.size(), 0);
    out[0] = static_cast<std::uint8_t>(parts.magic[0]);
    out[1] = static_cast<std::uint8_t>(parts.magic[1]);
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, parts.pixelOffset.value_or(static_cast<std::uint32_t>(pixelStart)));
    putHeader(out, parts);
    if (masksAfterHeader) {
        for (std::size_t i = 0; i < 3; ++i) {
            put32(out, 14 + 40 + 4 * i, parts.masks[i]);
        }
    }
    for (std::size_t i = 0; i < parts.palette.size(); ++i) {
        out[paletteStart + i * entryBytes] = parts.palette[i][2];
        out[paletteStart + i * entryBytes + 1] = parts.palette[i][1];
        out[paletteStart + i * entryBytes + 2] = parts.palette[i][0];
    }
    std::copy(parts.pixels.begin(), parts.pixels.end(), out.begin() + pixelStart);
    return out;
}

Bytes storeRows(const Bytes& rgbBottomFirst, int width, int height, RowCoding coding,
                const std::vector<Rgb>& palette, bool topDown) {
    // Rounds the row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12
    // bytes.
    const std::size_t stride = (std::size_t(width) * bitsOf(coding) + 31) / 32 * 4;
    Bytes out(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        // Input starts with the bottom row, so a top-down file stores y = 0 last. The height
        // passed here stays positive; only BmpParts::height carries the sign.
        const int storedRow = topDown ? height - 1 - y : y;
        for (int x = 0; x < width; ++x) {
            storePixel(out.data() + stride * storedRow, x,
                       rgbBottomFirst.data() + (std::size_t(y) * width + x) * 3, coding, palette);
        }
    }
    return out;
}

} // namespace zelvo::testkit
