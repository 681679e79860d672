#include "audio/sound_decoder.h"

#include "audio/sample_rate.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr int largestChannelCount = 8;
constexpr int lowestRate = 1000;
constexpr int highestRate = 384000;
constexpr sf_count_t readChunkFrames = 4096;

// libsndfile reads from the bytes in memory through these, so that the decoder never touches
// the file system and can be fuzzed on its own.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR) {
        base = file.position;
    } else if (whence == SEEK_END) {
        base = size;
    }
    // Offsets come from the file; a hostile one must not overflow.
    if (offset > size || offset < -size) {
        return -1;
    }
    const sf_count_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    file.position = target;
    return file.position;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - file.position);
    std::copy_n(file.bytes.data() + file.position, n, static_cast<std::uint8_t*>(destination));
    file.position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

SF_VIRTUAL_IO memoryIo{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};

struct Decoded {
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;
};

bool readAll(SNDFILE* file, const SF_INFO& info, double maxSeconds, Decoded& out,
             std::string& why) {
    const auto maxFrames = static_cast<sf_count_t>(maxSeconds * info.samplerate);
    if (info.frames > maxFrames) {
        why = "longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s";
        return false;
    }
    std::vector<float> chunk(static_cast<std::size_t>(readChunkFrames * info.channels));
    sf_count_t total = 0;
    for (;;) {
        const sf_count_t n = sf_readf_float(file, chunk.data(), readChunkFrames);
        if (n <= 0) {
            break;
        }
        total += n;
        if (total > maxFrames) {
            why = "longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s";
            return false;
        }
        out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + n * info.channels);
    }
    out.channels = info.channels;
    out.rate = info.samplerate;
    if (total == 0) {
        why = "holds no sound";
        return false;
    }
    return true;
}

bool decodeBytes(std::span<const std::uint8_t> bytes, double maxSeconds, Decoded& out,
                 std::string& why) {
    MemoryFile memory{bytes, 0};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&memoryIo, SFM_READ, &info, &memory);
    if (file == nullptr) {
        why = "not a sound file that can be read";
        return false;
    }
    bool read = false;
    if (info.channels < 1 || info.channels > largestChannelCount) {
        why = "has " + std::to_string(info.channels) + " channels";
    } else if (info.samplerate < lowestRate || info.samplerate > highestRate) {
        why = "has a sample rate of " + std::to_string(info.samplerate) + " Hz";
    } else {
        read = readAll(file, info, maxSeconds, out, why);
    }
    sf_close(file);
    return read;
}

// Floating-point files can hold anything, infinities and NaN included.
void clampSamples(std::vector<float>& samples) {
    for (float& s : samples) {
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    }
}

// Effects become one channel, the mean of all; the loop keeps the first two, or doubles one.
std::vector<float> toChannels(const Decoded& in, int channels) {
    const std::size_t frames = in.samples.size() / static_cast<std::size_t>(in.channels);
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const float* source = &in.samples[f * static_cast<std::size_t>(in.channels)];
        if (channels == 1) {
            float sum = 0.0f;
            for (int c = 0; c < in.channels; ++c) {
                sum += source[c];
            }
            out[f] = sum / static_cast<float>(in.channels);
        } else {
            out[2 * f] = source[0];
            out[2 * f + 1] = source[in.channels > 1 ? 1 : 0];
        }
    }
    return out;
}

// A replaced effect may start or stop on a non-zero sample; a millisecond's ramp at each end
// keeps that from clicking.
void rampEnds(std::vector<float>& mono) {
    const std::size_t ramp = std::min<std::size_t>(mixRate / 1000, mono.size() / 2);
    for (std::size_t i = 0; i < ramp; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(ramp);
        mono[i] *= g;
        mono[mono.size() - 1 - i] *= g;
    }
}

} // namespace

bool decodeSound(std::span<const std::uint8_t> bytes, const SoundShape& shape, SoundClip& clip,
                 std::string& why) {
    clip = SoundClip{};
    Decoded decoded;
    if (!decodeBytes(bytes, shape.maxSeconds, decoded, why)) {
        return false;
    }
    clampSamples(decoded.samples);
    std::vector<float> samples = toChannels(decoded, shape.channels);
    if (!convertRate(samples, shape.channels, decoded.rate, mixRate, shape.loops, why)) {
        return false;
    }
    clampSamples(samples);
    if (!shape.loops) {
        rampEnds(samples);
    }
    clip.frames = static_cast<std::int64_t>(samples.size()) / shape.channels;
    if (clip.frames == 0) {
        why = "holds no sound";
        return false;
    }
    clip.channels = shape.channels;
    clip.samples = std::move(samples);
    return true;
}

} // namespace zelvo
