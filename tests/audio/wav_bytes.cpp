/*
 * Builds complete WAV files in memory. pcm16Wav has writeWavHeader and writeWavSamples fill a
 * string stream and returns its bytes; sineWav computes samples and hands them to it. floatWav
 * takes the sample-free PCM file, patches its header and appends the floats. brokenSoundFiles
 * mixes bytes made from scratch with copies of one good sine in which a single field is
 * overwritten. The patches rely on the fixed 44-byte header.
 */
#include "wav_bytes.h"

#include "audio/wav_file.h"

#include <cmath>
#include <cstring>
#include <sstream>

namespace zelvo::testkit {

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Low byte first, as WAV fields are: 300 becomes 44, 1, 0, 0. Bytes past the end are dropped, so
// the vector never grows.
void put32At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i) {
        bytes.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

void put16At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t v) {
    // Writes four bytes, with the two after the field put back as the upper half: patching the
    // channels at 22 keeps the rate at 24. Those two bytes must exist, or at() throws.
    put32At(bytes, at,
            v | (static_cast<std::uint32_t>(bytes.at(at + 2)) << 16) |
                (static_cast<std::uint32_t>(bytes.at(at + 3)) << 24));
}

// Header field offsets of the 44-byte header.
constexpr std::size_t channelsAt = 22;
constexpr std::size_t rateAt = 24;
constexpr std::size_t dataSizeAt = 40;

} // namespace

std::vector<std::uint8_t> pcm16Wav(int channels, int rate,
                                   const std::vector<std::int16_t>& samples) {
    std::ostringstream out;
    writeWavHeader(out, channels, rate, static_cast<std::uint32_t>(samples.size() * 2));
    writeWavSamples(out, samples);
    return bytesOf(out.str());
}

std::vector<std::uint8_t> floatWav(int channels, int rate, const std::vector<float>& samples) {
    std::vector<std::uint8_t> bytes = pcm16Wav(channels, rate, {});
    put16At(bytes, 20, 3);                                        // IEEE float
    put16At(bytes, 32, static_cast<std::uint16_t>(channels * 4)); // block align
    put16At(bytes, 34, 32);                                       // bits
    put32At(bytes, 28, static_cast<std::uint32_t>(rate * channels * 4));
    const std::size_t data = samples.size() * 4;
    put32At(bytes, dataSizeAt, static_cast<std::uint32_t>(data));
    // The RIFF size leaves out its own field and the four bytes before it, 44 - 8 = 36; ten floats
    // give 76.
    put32At(bytes, 4, static_cast<std::uint32_t>(36 + data));
    const std::size_t start = bytes.size();
    bytes.resize(start + data);
    // A bitwise copy keeps NaN and infinities, but takes the host's byte order, which must be
    // little-endian.
    std::memcpy(bytes.data() + start, samples.data(), data);
    return bytes;
}

std::vector<std::uint8_t> sineWav(int channels, int rate, double seconds, double hz,
                                  double phaseCycles) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const double v = 16384.0 * std::sin(2.0 * 3.14159265358979 *
                                            (hz * static_cast<double>(f) / rate + phaseCycles));
        for (int c = 0; c < channels; ++c) {
            samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(v);
        }
    }
    return pcm16Wav(channels, rate, samples);
}

std::vector<DecoderCase> brokenSoundFiles() {
    std::vector<DecoderCase> cases;
    const std::vector<std::uint8_t> good = sineWav(1, 48000, 0.1, 440.0);
    cases.push_back({"empty file", {}});
    cases.push_back({"header only, cut short", {good.begin(), good.begin() + 20}});
    cases.push_back({"no samples", pcm16Wav(1, 48000, {})});
    std::vector<std::uint8_t> garbage(512);
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        // Since 37 is odd, the bytes (11, 48, 85, ...) take all 256 values before repeating, the
        // same in every run.
        garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    cases.push_back({"not a sound file", garbage});
    auto noChannels = good;
    put16At(noChannels, channelsAt, 0);
    cases.push_back({"no channels", noChannels});
    auto manyChannels = good;
    put16At(manyChannels, channelsAt, 300);
    cases.push_back({"three hundred channels", manyChannels});
    auto zeroRate = good;
    put32At(zeroRate, rateAt, 0);
    cases.push_back({"sample rate 0", zeroRate});
    auto hugeRate = good;
    put32At(hugeRate, rateAt, 4000000000u);
    cases.push_back({"sample rate four billion", hugeRate});
    // Unlike the patched copies, this header matches its 72000 frames; only the length is unusual.
    cases.push_back({"nine seconds of effect", sineWav(1, 8000, 9.0, 200.0)});
    return cases;
}

} // namespace zelvo::testkit
