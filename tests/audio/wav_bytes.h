// Sound files built in memory for the decoder's tests and the fuzzer's seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::testkit {

// A 16-bit PCM WAV of the given samples (interleaved).
std::vector<std::uint8_t> pcm16Wav(int channels, int rate,
                                   const std::vector<std::int16_t>& samples);

// A 32-bit float WAV; floats can hold infinities and NaN.
std::vector<std::uint8_t> floatWav(int channels, int rate, const std::vector<float>& samples);

// A sine of the given length, 16-bit, at half scale, starting phaseCycles into its cycle.
std::vector<std::uint8_t> sineWav(int channels, int rate, double seconds, double hz,
                                  double phaseCycles = 0.0);

struct DecoderCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Broken and hostile files: each must decode to nothing, with a reason.
std::vector<DecoderCase> brokenSoundFiles();

} // namespace zelvo::testkit
