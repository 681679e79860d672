// Writes 8-bit RGB or RGBA pictures as PNG files, for screenshots and picture checks.
#pragma once

#include <cstdint>
#include <string>

namespace zelvo {

// rows: height rows of width * channels bytes (channels 3 or 4). bottomRowFirst tells how the
// rows are ordered in memory; the file always starts with the top row.
bool writePng(const std::string& path, const std::uint8_t* rows, int width, int height,
              int channels, bool bottomRowFirst);

} // namespace zelvo
