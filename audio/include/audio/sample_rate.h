// Rate conversion of decoded sounds, done once at load by libsamplerate.
#pragma once

#include <string>
#include <vector>

namespace zelvo {

// Converts interleaved samples from one rate to another in place. A looping sound is converted
// as if it repeated on both sides, and to a whole number of frames, so its seam stays a seam.
bool convertRate(std::vector<float>& samples, int channels, int fromRate, int toRate, bool loops,
                 std::string& why);

} // namespace zelvo
