// The ambient loop: a slow pad of two chords that breathe into each other, a few soft bells and
// a breath of air, one minute long and periodic by construction, so its end meets its start.
#pragma once

#include <vector>

namespace zelvo::soundgen {

constexpr int loopRate = 24000; // the pad has nothing above a few kilohertz
constexpr int loopSeconds = 60;
constexpr int loopFrames = loopRate * loopSeconds;

// Interleaved stereo, peak 1.
std::vector<double> ambientLoop();

} // namespace zelvo::soundgen
