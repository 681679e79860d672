// What the headers of a BMP file say about its pixels, checked and ready for conversion.
#pragma once

#include "assets/bmp_decoder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zelvo {

enum class PixelCoding { indexed, bitFields, bgr24, rle8, rle4 };

// One colour channel of a bit-field pixel: the bits under mask, shifted down, bits wide.
struct ChannelMask {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
};

constexpr int paletteCapacity = 256;

struct BmpLayout {
    std::int32_t width = 0;
    std::int32_t height = 0; // always positive
    bool topDown = false;
    int bitsPerPixel = 0;
    PixelCoding coding = PixelCoding::bgr24;
    // Red, green, blue per entry. Entries past the file's palette stay black, so any index a
    // pixel can hold lands inside the table.
    std::array<std::uint8_t, paletteCapacity * 3> palette{};
    std::array<ChannelMask, 3> channels{}; // red, green, blue
    std::size_t pixelOffset = 0;
};

struct LayoutResult {
    BmpError error = BmpError::none;
    BmpLayout layout;
};

// The longest stretch of a file that holds the headers, the masks and the largest palette.
constexpr std::size_t bmpHeadersBytes = 14 + 124 + 12 + 256 * 4;

// Reads the file header, the bitmap header, the bit-field masks and the palette from bytes (the
// whole file, or its first bmpHeadersBytes), and checks that the picture is within the limits
// and that its pixels start, and uncompressed end, inside a file of fileBytes.
LayoutResult parseBmpLayout(std::span<const std::uint8_t> bytes, std::uint64_t fileBytes,
                            const BmpLimits& limits);

// How much of a file of fileBytes the pixels of layout can use: for uncompressed rows exactly
// their end, for run-length streams what the longest stream of that picture can take.
std::uint64_t bmpBytesUsed(const BmpLayout& layout, std::uint64_t fileBytes);

// Bytes per stored row of an uncompressed picture: whole pixels, filled to four bytes.
inline std::uint64_t bmpRowStride(const BmpLayout& layout) {
    return (std::uint64_t(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

// Uncompressed rows, which the layout has found to be in the file, into out (width * height * 3
// bytes, bottom row first).
BmpError convertUncompressed(std::span<const std::uint8_t> bytes, const BmpLayout& layout,
                             std::uint8_t* out);

// RLE8 and RLE4 streams into out, which the caller has zero-filled: pixels the stream skips
// stay black.
BmpError convertRunLength(std::span<const std::uint8_t> bytes, const BmpLayout& layout,
                          std::uint8_t* out);

// Little-endian fields, read only where the caller has checked the length.
inline std::uint32_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return readU16(bytes, at) | (readU16(bytes, at + 2) << 16);
}

} // namespace zelvo
