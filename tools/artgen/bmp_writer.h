// Writes the game's pictures: uncompressed 24-bit BMP, 40-byte header, bottom row first, the
// plainest form every image editor reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::art {

// rgb: rows of width * 3 bytes, bottom row first.
std::vector<std::uint8_t> encodeBmp24(const std::vector<std::uint8_t>& rgb, int width, int height);
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace zelvo::art
