// A sound ready to mix: float samples at the mixing rate, interleaved when stereo.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvo {

constexpr int mixRate = 48000;

struct SoundClip {
    std::vector<float> samples; // frames * channels values in -1..1
    int channels = 0;           // 1 or 2; 0 while empty
    std::int64_t frames = 0;

    bool empty() const { return frames == 0; }
};

} // namespace zelvo
