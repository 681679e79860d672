/*
 * Writes 16-bit PCM WAV data, to a stream or as a whole file. The header goes first and states the
 * data size, so the number of samples must be known before any is written. Numbers are split into
 * bytes by shifting, low byte first, so the output is the same whatever the machine's byte order.
 */
#include "audio/wav_file.h"

#include <array>
#include <fstream>

namespace zelvo {

namespace {

void put16(std::ostream& out, std::uint16_t v) {
    const std::array<char, 2> b{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b.data(), 2);
}

void put32(std::ostream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

bool writeWavHeader(std::ostream& out, int channels, int rate, std::uint64_t dataBytes) {
    // Refused before the first byte goes out, because the sizes below are 32-bit fields.
    if (dataBytes > wavMaxDataBytes) {
        return false;
    }
    // Bytes in one frame: two channels give 4, so at 48000 Hz the byte rate below is 192000.
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk and 8 of data chunk
    // header, then the data.
    put32(out, static_cast<std::uint32_t>(36 + dataBytes));
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    out.write("data", 4);
    put32(out, static_cast<std::uint32_t>(dataBytes));
    return true;
}

void writeWavSamples(std::ostream& out, std::span<const std::int16_t> samples) {
    constexpr std::size_t chunk = 4096;
    std::array<char, 2 * chunk> bytes{};
    for (std::size_t start = 0; start < samples.size(); start += chunk) {
        // The last chunk may be short: 5000 samples go out as 4096 and then 904.
        const std::size_t n = std::min(chunk, samples.size() - start);
        for (std::size_t i = 0; i < n; ++i) {
            const auto v = static_cast<std::uint16_t>(samples[start + i]);
            bytes[2 * i] = static_cast<char>(v & 0xff);
            bytes[2 * i + 1] = static_cast<char>(v >> 8);
        }
        out.write(bytes.data(), static_cast<std::streamsize>(2 * n));
    }
}

bool writeWavFile(const std::string& path, int channels, int rate,
                  std::span<const std::int16_t> samples) {
    std::ofstream out(path, std::ios::binary);
    if (!writeWavHeader(out, channels, rate, std::uint64_t{samples.size()} * 2)) {
        return false;
    }
    writeWavSamples(out, samples);
    // Closing flushes what is still buffered, so a late write error shows in the result, as does a
    // failed open.
    out.close();
    return static_cast<bool>(out);
}

} // namespace zelvo
