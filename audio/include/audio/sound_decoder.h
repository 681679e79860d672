// Turns the bytes of a sound file (WAV, FLAC or Ogg Vorbis) into a clip at the mixing rate with
// the channel count the mixer wants. The bytes are untrusted: a file that does not decode, or
// decodes to something absurd, gives an empty clip and a reason, never a crash or a long wait.
#pragma once

#include "audio/sound_clip.h"
#include "files/regular_file.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

namespace zelvo {

struct SoundShape {
    int channels;      // 1: an effect, panned by the mixer; 2: the ambient loop
    double maxSeconds; // longer sounds are refused rather than cut
    bool loops;        // converted so that its end joins its start without a seam
};

constexpr SoundShape effectShape{1, 8.0, false};
constexpr SoundShape loopShape{2, 180.0, true};

// What the decoder takes at all.
constexpr int largestChannelCount = 8;
constexpr int lowestSoundRate = 1000;
constexpr int highestSoundRate = 192000;

// The most samples a sound may hold, both as the file stores it (its own rate and channels)
// and as it would be at the mixing rate in stereo: maxSeconds of 48 kHz stereo. A file's
// header alone decides this, before a sample is decoded; 17,280,000 for the loop.
constexpr std::int64_t soundSampleCap(const SoundShape& shape) {
    return static_cast<std::int64_t>(shape.maxSeconds * mixRate) * 2;
}

// The file is read block by block into the finished clip, which is made once at its final size
// (with a few frames to spare), so decoding holds the clip and a few fixed blocks beside it:
// for the largest loop, 69 MB of floats.

// The largest sound file read at all: three minutes of uncompressed 32-bit stereo at 48 kHz.
constexpr std::int64_t soundFileLimit = 3LL * 60 * 48000 * 2 * 4 + 4096;

// True with the clip filled; false with clip empty and why set to a short phrase.
bool decodeSound(std::span<const std::uint8_t> bytes, const SoundShape& shape, SoundClip& clip,
                 std::string& why);

// The same from a regular file open for reading, read block by block. Setting stop, from
// another thread, ends the decoding at its next block, with nothing.
bool decodeSoundFile(const RegularFile& file, const SoundShape& shape, SoundClip& clip,
                     std::string& why, const std::atomic<bool>* stop = nullptr);

} // namespace zelvo
