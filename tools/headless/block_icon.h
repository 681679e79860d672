// The desktop icon at small sizes, where the title lettering would be a smear: a complete ring
// of eight blocks around a target post, the shape a player clears, on the night-sky backdrop.
// Painted pixel by pixel so that every block keeps a clean edge even at 16 pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvo {

// Sizes up to this one get the block ring; larger ones the title lettering.
constexpr int largestBlockIconSize = 48;

// size x size RGBA pixels, top row first.
std::vector<std::uint8_t> paintBlockIcon(int size);

} // namespace zelvo
