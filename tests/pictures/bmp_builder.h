// Builds small BMP files byte by byte, well-formed or deliberately broken, for the decoder
// cases and the fuzzer's seeds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zelvo::testkit {

using Rgb = std::array<std::uint8_t, 3>;
using Bytes = std::vector<std::uint8_t>;

struct BmpParts {
    std::array<char, 2> magic{'B', 'M'};
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2; // negative: rows stored top row first
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<std::uint32_t> masks; // red, green, blue: after a 40-byte header or inside a larger
    std::vector<Rgb> palette;
    Bytes pixels;                             // exactly as stored in the file
    std::optional<std::uint32_t> pixelOffset; // default: right after the palette
};

Bytes buildBmp(const BmpParts& parts);

// Stores rows (given bottom row first, width * 3 bytes each) the way a writer of the given bit
// count would, each row padded to four bytes: 24 as BGR, 32 as BGRX, 16 as 5-5-5 or 5-6-5,
// 1/4/8 as indices into palette.
enum class RowCoding { bgr24, bgrx32, rgb555, rgb565, indexed1, indexed4, indexed8 };
Bytes storeRows(const Bytes& rgbBottomFirst, int width, int height, RowCoding coding,
                const std::vector<Rgb>& palette, bool topDown);

} // namespace zelvo::testkit
