/*
 * Builds a whole picture file in memory, headers first and then the pixel rows in the order they
 * were given, so the caller's rows must already run from the bottom up. writeFile is separate and
 * stores any bytes as they are.
 */
#include "bmp_writer.h"

#include <cstdio>

namespace zelvo::art {

namespace {

// Lowest byte first, as BMP wants on every machine: 54 in four bytes is 36 00 00 00 in
// hexadecimal.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> encodeBmp24(const std::vector<std::uint8_t>& rgb, int width, int height) {
    // Each row is rounded up to a multiple of 4 bytes: width 5 needs 15, so the stride is 16 and
    // one zero byte is added.
    const std::uint32_t stride = (std::uint32_t(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * std::uint32_t(height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte one, and so also the offset of the pixels
    // below.
    put(out, 54 + pixelBytes, 4);
    put(out, 0, 4);
    put(out, 54, 4);
    put(out, 40, 4);
    put(out, std::uint32_t(width), 4);
    put(out, std::uint32_t(height), 4);
    put(out, 1, 2);  // planes
    put(out, 24, 2); // bits per pixel
    put(out, 0, 4);  // uncompressed
    put(out, pixelBytes, 4);
    put(out, 2835, 4); // 72 dots per inch
    put(out, 2835, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgb.data() + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            // BMP stores blue, green, red, the reverse of the input.
            out.push_back(row[x * 3 + 2]);
            out.push_back(row[x * 3 + 1]);
            out.push_back(row[x * 3]);
        }
        for (std::uint32_t pad = std::uint32_t(width) * 3; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes and can fail by itself, so its result counts too. It comes
    // first in the condition so that the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

} // namespace zelvo::art
