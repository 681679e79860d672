// The desktop icon: the game's own title lettering over its night-sky backdrop, drawn offscreen.
#pragma once

#include <ostream>
#include <string>

namespace zelvo {

constexpr int iconSize = 256;

// Builds the scene as the game does (pictures from the working directory) and writes a square
// RGBA PNG. Returns the process exit status; faults go to err.
int renderTitleIcon(const std::string& path, std::ostream& err);

} // namespace zelvo
