// The ambient loop: a slow pad of two chords that breathe into each other, a few soft bells and
// a breath of air, one minute long and periodic by construction, so its end meets its start.
#pragma once

#include <vector>

namespace zelvo::soundgen {

// At the mixing rate, so that the game starts it without a conversion.
constexpr int loopRate = 48000;
constexpr int loopSeconds = 60;
constexpr int loopFrames = loopRate * loopSeconds;

// The loop sits well under the effects: it is there to be barely noticed. Its file holds
// ambientLoop() at this peak.
constexpr double loopPeak = 0.12;

// Interleaved stereo, peak 1.
std::vector<double> ambientLoop();

} // namespace zelvo::soundgen
