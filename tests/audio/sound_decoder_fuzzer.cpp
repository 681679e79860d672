// libFuzzer entry: any bytes at all go through the sound decoder, as an effect or as the loop.
#include "audio/sound_decoder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// Short caps keep each input fast; every check runs the same way as with the game's caps.
constexpr zelvo::SoundShape fuzzEffect{1, 2.0, false};
constexpr zelvo::SoundShape fuzzLoop{2, 2.0, true};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zelvo::SoundShape& shape = size % 2 == 0 ? fuzzEffect : fuzzLoop;
    zelvo::SoundClip clip;
    std::string why;
    const bool decoded = zelvo::decodeSound({data, size}, shape, clip, why);
    if (decoded == clip.empty() || decoded == !why.empty()) {
        __builtin_trap();
    }
    if (decoded) {
        if (clip.samples.size() != static_cast<std::size_t>(clip.frames * clip.channels)) {
            __builtin_trap();
        }
        for (float s : clip.samples) {
            if (!std::isfinite(s) || std::fabs(s) > 1.0f) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
