// The whole set of shipped sounds, written as 16-bit WAV files into a sound folder.
#pragma once

#include <ostream>
#include <string>

namespace zelvo::soundgen {

// Writes folder/NAME.wav for every sound; false after a failure, which goes to err.
bool writeSoundSet(const std::string& folder, std::ostream& err);

} // namespace zelvo::soundgen
