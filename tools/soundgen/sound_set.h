// The whole set of shipped sounds, written into a sound folder: the effects as 16-bit WAV files,
// the ambient loop as Ogg Vorbis.
#pragma once

#include <ostream>
#include <string>

namespace zelvo::soundgen {

// Writes folder/NAME.wav for every effect and folder/ambient_loop.ogg; false after a failure,
// which goes to err.
bool writeSoundSet(const std::string& folder, std::ostream& err);

} // namespace zelvo::soundgen
