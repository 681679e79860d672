// Reads back the 8-bit RGB and RGBA PNG files that the tools write, for comparing frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo {

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3, top row first
};

// False for a missing or damaged file and for any PNG other than 8-bit RGB or RGBA without
// interlacing; an alpha channel is dropped.
bool readPng(const std::string& path, PngPicture& picture);

} // namespace zelvo
