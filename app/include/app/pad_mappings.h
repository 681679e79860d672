// The player's own controller mappings from the file SDL_GAMECONTROLLERCONFIG_FILE names. The
// game reads it, as untrusted input, and hands SDL the text: SDL would open whatever the name
// gives, a named pipe (waiting for a writer for ever) or a folder included.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace zelvo {

// The most of a mapping file the game reads; SDL's whole community database is well under it.
constexpr std::size_t padMappingFileLimit = std::size_t{4} << 20;

// Takes the file's name out of the environment, so SDL never opens it itself; empty when the
// variable was not set. Called first thing, before SDL starts and before any thread that could
// read the environment.
std::string takePadMappingFile();

// Adds the mappings of that file, once the controller system runs. A file that cannot be used
// adds nothing and says why in one line to err.
void addPadMappings(const std::string& mappingFile, std::ostream& err);

} // namespace zelvo
