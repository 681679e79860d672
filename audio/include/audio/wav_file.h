// 16-bit PCM WAV files, written as the sound generator and the replay recorder need them.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace zelvo {

constexpr int wavHeaderBytes = 44;

// The most sample bytes a header can describe: its RIFF size field holds them plus 36 in 32 bits.
constexpr std::uint64_t wavMaxDataBytes = 0xffffffffULL - 36;

// The 44-byte header of a file holding dataBytes of samples. False, writing nothing, for more
// bytes than the header can hold.
bool writeWavHeader(std::ostream& out, int channels, int rate, std::uint64_t dataBytes);

// Little-endian samples, whatever the machine.
void writeWavSamples(std::ostream& out, std::span<const std::int16_t> samples);

// A whole file at once; false when it cannot be written.
bool writeWavFile(const std::string& path, int channels, int rate,
                  std::span<const std::int16_t> samples);

} // namespace zelvo
