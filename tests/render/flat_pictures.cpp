/*
 * Makes 24 small single-colour BMPs and turns a rendered pixel back into the name of the picture
 * it came from. Both directions use one palette, indexed 0..11 for folder A and 12..23 for folder
 * B, so pictureColour and pictureName must keep the same mapping. Naming first undoes even
 * darkening, then looks for a close palette colour.
 */
#include "flat_pictures.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zelvo::testkit {

namespace {

constexpr int picturesPerFolder = 12;

// Colours whose brightest channel is full and whose others are 0, 1/3, 2/3 or full: any two
// still differ by a third of the range after lighting scales a pixel down evenly.
std::array<Rgb, 2 * picturesPerFolder> makePalette() {
    std::array<Rgb, 2 * picturesPerFolder> palette{};
    std::size_t n = 0;
    // 36 of the 64 combinations qualify, so the size checks end the loops at 24. Index 0 is
    // (255,0,0), 11 is (255,170,255) and 23 is (85,85,255).
    for (int r = 3; r >= 0 && n < palette.size(); --r) {
        for (int g = 0; g <= 3 && n < palette.size(); ++g) {
            for (int b = 0; b <= 3 && n < palette.size(); ++b) {
                const bool full = r == 3 || g == 3 || b == 3;
                const bool white = r == 3 && g == 3 && b == 3;
                if (full && !white) {
                    palette[n++] = {static_cast<std::uint8_t>(85 * r),
                                    static_cast<std::uint8_t>(85 * g),
                                    static_cast<std::uint8_t>(85 * b)};
                }
            }
        }
    }
    return palette;
}

const std::array<Rgb, 2 * picturesPerFolder> palette = makePalette();

void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Low byte first: 102 in 4 bytes becomes 102, 0, 0, 0. The count must not exceed 4, since
    // shifting a 32-bit value by 32 is undefined.
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A 4 by 4 picture, 24 bits, rows bottom first and padded to four bytes (12 bytes need none).
std::vector<std::uint8_t> flatBmp(Rgb colour) {
    constexpr int side = 4;
    constexpr std::uint32_t pixelBytes = side * side * 3;
    std::vector<std::uint8_t> out{'B', 'M'};
    // The headers take 14 + 40 = 54 bytes, so the file size is 54 + 48 = 102 and the pixels start
    // at offset 54.
    putLittle(out, 54 + pixelBytes, 4);
    putLittle(out, 0, 4);
    putLittle(out, 54, 4);
    putLittle(out, 40, 4);
    putLittle(out, side, 4);
    putLittle(out, side, 4);
    putLittle(out, 1, 2);
    putLittle(out, 24, 2);
    putLittle(out, 0, 4);
    putLittle(out, pixelBytes, 4);
    putLittle(out, 2835, 4);
    putLittle(out, 2835, 4);
    putLittle(out, 0, 4);
    putLittle(out, 0, 4);
    for (int i = 0; i < side * side; ++i) {
        out.insert(out.end(), {colour.b, colour.g, colour.r});
    }
    return out;
}

int channelDistance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string pictureName(std::size_t index) {
    const char folder = index < picturesPerFolder ? 'A' : 'B';
    return folder + std::to_string(index % picturesPerFolder + 1);
}

} // namespace

Rgb pictureColour(char folder, int n) {
    // Any letter but 'A' selects the second folder; n must be 1..12 and is not checked.
    const int base = folder == 'A' ? 0 : picturesPerFolder;
    return palette[static_cast<std::size_t>(base + n - 1)];
}

void writeFlatPictures(const std::string& dir) {
    for (const char folder : {'A', 'B'}) {
        const std::filesystem::path sub =
            std::filesystem::path(dir) / (folder == 'A' ? "picture" : "picture1");
        std::filesystem::create_directories(sub);
        for (int n = 1; n <= picturesPerFolder; ++n) {
            const std::vector<std::uint8_t> bytes = flatBmp(pictureColour(folder, n));
            std::ofstream file(sub / (std::to_string(n) + ".bmp"), std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }
}

std::string namePixel(Rgb pixel) {
    constexpr Rgb pinkClear{230, 51, 102};
    const int brightest = std::max({pixel.r, pixel.g, pixel.b});
    // Must precede the palette search: scaled up, pinkClear becomes (255,56,113), within 30 of
    // (255,85,85), and would be named A6. The brightness floor also keeps the scaling from
    // dividing by zero.
    if (brightest < 16 || channelDistance(pixel, pinkClear) <= 2) {
        return "clear";
    }
    const auto scale = [brightest](std::uint8_t v) {
        return static_cast<std::uint8_t>(v * 255 / brightest);
    };
    const Rgb even{scale(pixel.r), scale(pixel.g), scale(pixel.b)};
    if (std::min({even.r, even.g, even.b}) > 235) {
        return "untextured";
    }
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Palette colours differ by at least 85 in some channel, so at most one lies within 30.
        // Pixel (100,66,33) scales to (255,168,84), matches (255,170,85) at index 9 and is named
        // A10.
        if (channelDistance(even, palette[i]) <= 30) {
            return pictureName(i);
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", pixel.r, pixel.g, pixel.b);
    return text;
}

} // namespace zelvo::testkit
