// The desktop icon: the game's own title lettering over its night-sky backdrop, drawn offscreen;
// at small sizes the block ring of block_icon.h instead.
#pragma once

#include <ostream>
#include <string>

namespace zelvo {

constexpr int smallestIconSize = 16;
constexpr int largestIconSize = 256;

// Writes a square RGBA PNG of the given side. For the lettering, builds the scene as the game
// does (pictures from the working directory). Returns the process exit status; faults go to err.
int renderIcon(const std::string& path, int size, std::ostream& err);

} // namespace zelvo
