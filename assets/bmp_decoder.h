// The game's BMP reader. Every picture file is untrusted input: the bytes are checked against
// the file's length and fixed limits before anything is allocated or read.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zelvo {

// A decoded picture: rows of width * 3 bytes (red, green, blue), no fill between rows, the
// first row the bottom row. The record and its pixels are two allocations; the loader frees the
// pixels first, then the record.
struct RgbImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::unique_ptr<std::uint8_t[]> pixels;
};

using RgbImagePtr = std::unique_ptr<RgbImage>;

// Why a picture could not be read; each kind has its own message for the player.
enum class BmpError {
    none,
    openFailed,      // the file cannot be read, or holds no bytes
    unknownFormat,   // not a "BM" file, or a bitmap header of a size we do not read
    conversionError, // anything in the picture that cannot become 24-bit RGB
    outOfMemory,     // an allocation failed
};

// Limits that keep a hostile header from asking for absurd amounts of memory: no texture the
// game draws comes near them.
constexpr std::int64_t maxBmpDimension = 16384;
constexpr std::int64_t maxBmpPixels = std::int64_t{1} << 24;
constexpr std::int64_t maxBmpFileBytes = std::int64_t{1} << 28;

struct BmpResult {
    BmpError error = BmpError::none;
    RgbImagePtr image; // set exactly when error is none
};

// Decodes a whole BMP file held in memory. Touches no file, no OpenGL, shows no message.
// pixelLimit caps width * height (the fuzzer lowers it to keep its inputs fast).
BmpResult decodeBmpBytes(std::span<const std::uint8_t> bytes,
                         std::int64_t pixelLimit = maxBmpPixels);

// The text the player sees for a failure; the path is inserted as plain text.
std::string bmpErrorText(BmpError error, const char* path);

// Reads and decodes the file at path. On failure shows one message box with the caption
// "Error" and yields nothing.
RgbImagePtr decodeBmp(const char* path);

} // namespace zelvo
