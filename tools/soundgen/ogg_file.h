// The ambient loop is shipped as Ogg Vorbis: a minute of 16-bit stereo is 11 MB as WAV and about
// 1 MB here, and the game reads it through the same sound library as the WAV effects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::soundgen {

// Encodes interleaved 16-bit samples at the quality below and writes them to path. The Ogg
// stream's serial number is fixed, so the same samples give the same bytes on every run.
bool writeOggFile(const std::string& path, int channels, int rate,
                  const std::vector<std::int16_t>& pcm);

// Vorbis quality 0.5, in the sound library's 0..1 scale: transparent for a soft pad at a tenth
// of the size of the samples.
constexpr double oggQuality = 0.5;

} // namespace zelvo::soundgen
