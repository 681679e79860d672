// The game's BMP reader. Every picture file is untrusted input: the bytes are checked against
// the file's length and fixed limits before anything is allocated or read.
#pragma once

#include "game/host.h"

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
    openFailed,      // no regular file that can be read, or one that holds no bytes
    unknownFormat,   // not a "BM" file, or a bitmap header of a size we do not read
    conversionError, // anything in the picture that cannot become 24-bit RGB, or too large
    outOfMemory,     // an allocation failed
};

// What the game can use of a picture, checked from the headers before anything is allocated or
// read beyond them: no side above maxSide (the texture size OpenGL takes, which the loader
// passes in), at most maxPixels pixels. The defaults are the most the game ever uses.
constexpr std::int64_t maxBmpSide = 4096;
constexpr std::int64_t maxBmpPixels = std::int64_t{1} << 22; // 2048 x 2048, 4096 x 1024
struct BmpLimits {
    std::int64_t maxSide = maxBmpSide;
    std::int64_t maxPixels = maxBmpPixels;
};

// The most of a file the decoder reads: the headers, a palette, and the pixels of the largest
// picture it takes, stored in the longest way a file can store them.
constexpr std::int64_t maxBmpReadBytes = (std::int64_t{1} << 20) + 4 * (maxBmpPixels + maxBmpSide);

struct BmpResult {
    BmpError error = BmpError::none;
    RgbImagePtr image; // set exactly when error is none
};

// Decodes a whole BMP file held in memory. Touches no file, no OpenGL, shows no message.
// Limits above the defaults are lowered to them (the fuzzer lowers maxPixels to keep its inputs
// fast).
BmpResult decodeBmpBytes(std::span<const std::uint8_t> bytes, BmpLimits limits = {});

// The text the player sees for a failure; the path is inserted as plain text.
std::string bmpErrorText(BmpError error, const char* path);

// Reads and decodes the file at path: the headers first, then only the bytes they call for.
// Anything but a regular file (a folder, a named pipe, a device) counts as a file that cannot be
// opened, and nothing waits on it. On failure shows the host's one message box with the caption
// "Error" and yields nothing.
RgbImagePtr decodeBmp(const char* path, Host& host, BmpLimits limits = {});

} // namespace zelvo
