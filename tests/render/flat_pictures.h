// The 24 pictures as flat colours, each distinct, so a pixel tells which picture it shows.
#pragma once

#include <cstdint>
#include <string>

namespace zelvo::testkit {

struct Rgb {
    std::uint8_t r, g, b;
};

// The colour of picture n (1..12) of folder "picture" (folder 'A') or "picture1" ('B').
Rgb pictureColour(char folder, int n);

// Writes picture/1.bmp..12.bmp and picture1/1.bmp..12.bmp under dir as small 24-bit BMPs.
void writeFlatPictures(const std::string& dir);

// Names the picture whose colour, at any brightness, the pixel shows; see seenAt.
std::string namePixel(Rgb pixel);

} // namespace zelvo::testkit
