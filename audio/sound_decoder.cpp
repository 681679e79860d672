#include "audio/sound_decoder.h"

#include "audio/sample_rate.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelvo {

namespace {

constexpr sf_count_t blockFrames = 4096;
// Enough of the neighbouring repeat for the converter's filter to see across a loop's seam.
constexpr sf_count_t loopMargin = 4096;

// libsndfile reads through these, from the bytes in memory, so that the decoder never touches
// the file system and can be fuzzed on its own, or from an open file at offsets.
struct SoundSource {
    std::span<const std::uint8_t> bytes; // when file is null
    const RegularFile* file = nullptr;
    sf_count_t size = 0;
    sf_count_t position = 0;
};

sf_count_t sourceLength(void* user) { return static_cast<SoundSource*>(user)->size; }

sf_count_t sourceSeek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<SoundSource*>(user);
    const sf_count_t size = file.size;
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

sf_count_t sourceRead(void* destination, sf_count_t count, void* user) {
    auto& source = *static_cast<SoundSource*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, source.size - source.position);
    auto* out = static_cast<std::uint8_t*>(destination);
    if (source.file == nullptr) {
        std::copy_n(source.bytes.data() + source.position, n, out);
    } else if (!source.file->readAt(static_cast<std::uint64_t>(source.position), out,
                                    static_cast<std::size_t>(n))) {
        return 0; // shortened or unreadable since it was opened: the decoder sees its end
    }
    source.position += n;
    return n;
}

sf_count_t sourceWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t sourceTell(void* user) { return static_cast<SoundSource*>(user)->position; }

SF_VIRTUAL_IO sourceIo{sourceLength, sourceSeek, sourceRead, sourceWrite, sourceTell};

std::string seconds(double s) { return std::to_string(static_cast<int>(s)) + " s"; }

// Everything is decided from the header, before a sample is decoded.
bool checkHeader(const SF_INFO& info, const SoundShape& shape, std::string& why) {
    const std::int64_t cap = soundSampleCap(shape);
    if (info.channels < 1 || info.channels > largestChannelCount) {
        why = "has " + std::to_string(info.channels) + " channels (at most " +
              std::to_string(largestChannelCount) + ")";
    } else if (info.samplerate < lowestSoundRate || info.samplerate > highestSoundRate) {
        why = "has a sample rate of " + std::to_string(info.samplerate) + " Hz (" +
              std::to_string(lowestSoundRate) + " to " + std::to_string(highestSoundRate) + ")";
    } else if (info.frames <= 0) {
        why = "holds no sound";
    } else if (info.frames == std::numeric_limits<sf_count_t>::max()) {
        why = "does not say how long it is";
    } else if (static_cast<double>(info.frames) > shape.maxSeconds * info.samplerate) {
        why = "longer than " + seconds(shape.maxSeconds);
    } else if (info.frames > cap / info.channels) {
        why = "holds more samples than the game decodes (" + std::to_string(info.channels) +
              " channels at " + std::to_string(info.samplerate) + " Hz, at most " +
              std::to_string(cap) + " samples)";
    } else {
        return true;
    }
    return false;
}

float tame(float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; }

// Reads blocks of the file in the shape's channels: effects become one channel, the mean of
// all; the loop keeps the first two, or doubles one. Samples are tamed on the way, since
// floating-point files can hold anything, infinities and NaN included.
class BlockReader {
public:
    BlockReader(SNDFILE* file, int fileChannels, int shapeChannels, const std::atomic<bool>* stop)
        : file(file), stop(stop), in(fileChannels), out(shapeChannels),
          raw(static_cast<std::size_t>(blockFrames * fileChannels)),
          block(static_cast<std::size_t>(blockFrames * shapeChannels)) {}

    // Up to most frames into block(); the count read, 0 at the end.
    sf_count_t next(sf_count_t most) {
        const sf_count_t n = sf_readf_float(file, raw.data(), std::min(most, blockFrames));
        for (sf_count_t f = 0; f < n; ++f) {
            const float* source = &raw[static_cast<std::size_t>(f * in)];
            float* target = &block[static_cast<std::size_t>(f * out)];
            if (out == 1) {
                float sum = 0.0f;
                for (int c = 0; c < in; ++c) {
                    sum += tame(source[c]);
                }
                target[0] = sum / static_cast<float>(in);
            } else {
                target[0] = tame(source[0]);
                target[1] = tame(source[in > 1 ? 1 : 0]);
            }
        }
        return std::max<sf_count_t>(n, 0);
    }

    const float* samples() const { return block.data(); }

    // Reads up to frames frames, handing each block to use; the count read, or -1 when use
    // fails or the reading is stopped.
    template <typename Use>
    sf_count_t readInto(sf_count_t frames, Use use) {
        sf_count_t total = 0;
        while (total < frames) {
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
                return -1;
            }
            const sf_count_t n = next(frames - total);
            if (n == 0) {
                break;
            }
            if (!use(samples(), n)) {
                return -1;
            }
            total += n;
        }
        return total;
    }

private:
    SNDFILE* file;
    const std::atomic<bool>* stop; // set: the reading ends at the next block
    int in;
    int out;
    std::vector<float> raw;
    std::vector<float> block;
};

bool readSameRate(BlockReader& reader, sf_count_t frames, int channels,
                  std::vector<float>& samples) {
    samples.reserve(static_cast<std::size_t>(frames * channels));
    return reader.readInto(frames, [&](const float* block, sf_count_t n) {
        samples.insert(samples.end(), block, block + n * channels);
        return true;
    }) >= 0;
}

bool convertOnce(BlockReader& reader, sf_count_t frames, int channels, int rate,
                 std::vector<float>& samples, std::string& why) {
    RateStream stream;
    const double ratio = static_cast<double>(mixRate) / static_cast<double>(rate);
    if (!stream.start(channels, ratio, frames, why)) {
        return false;
    }
    const auto feed = [&](const float* block, sf_count_t n) {
        return stream.feed(block, n, false, why);
    };
    if (reader.readInto(frames, feed) < 0 || !stream.feed(nullptr, 0, true, why)) {
        return false;
    }
    samples = stream.take(0, stream.outputFrames());
    return true;
}

// A loop is converted as if it repeated on both sides, its end read first, and to a whole
// number of frames, so that its seam stays a seam and its pitch moves by less than a frame.
bool convertLoop(SNDFILE* file, BlockReader& reader, sf_count_t frames, int channels, int rate,
                 std::vector<float>& samples, std::string& why) {
    const sf_count_t margin = std::min(frames, loopMargin);
    const double ratio = static_cast<double>(mixRate) / static_cast<double>(rate);
    const std::int64_t outLoop =
        std::max<std::int64_t>(1, std::llround(static_cast<double>(frames) * ratio));
    const double exactRatio = static_cast<double>(outLoop) / static_cast<double>(frames);
    RateStream stream;
    if (!stream.start(channels, exactRatio, frames + 2 * margin, why)) {
        return false;
    }
    std::vector<float> head;
    head.reserve(static_cast<std::size_t>(margin * channels));
    const auto feed = [&](const float* block, sf_count_t n) {
        const sf_count_t room = margin - static_cast<sf_count_t>(head.size()) / channels;
        head.insert(head.end(), block, block + std::min(room, n) * channels);
        return stream.feed(block, n, false, why);
    };
    const auto feedTail = [&](const float* block, sf_count_t n) {
        return stream.feed(block, n, false, why);
    };
    if (sf_seek(file, frames - margin, SEEK_SET) < 0 ||
        reader.readInto(margin, feedTail) != margin || sf_seek(file, 0, SEEK_SET) != 0) {
        why = "cannot be read round as a loop";
        return false;
    }
    const sf_count_t read = reader.readInto(frames, feed);
    if (read < 0) {
        return false;
    }
    if (read != frames) {
        why = "shorter than its header says";
        return false;
    }
    if (!stream.feed(head.data(), margin, true, why)) {
        return false;
    }
    samples = stream.take(std::llround(static_cast<double>(margin) * exactRatio), outLoop);
    return true;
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

bool decodeOpened(SNDFILE* file, const SF_INFO& info, const SoundShape& shape,
                  const std::atomic<bool>* stop, std::vector<float>& samples, std::string& why) {
    if (!checkHeader(info, shape, why)) {
        return false;
    }
    BlockReader reader(file, info.channels, shape.channels, stop);
    if (info.samplerate == mixRate) {
        return readSameRate(reader, info.frames, shape.channels, samples);
    }
    if (shape.loops) {
        return convertLoop(file, reader, info.frames, shape.channels, info.samplerate, samples,
                           why);
    }
    return convertOnce(reader, info.frames, shape.channels, info.samplerate, samples, why);
}

bool finishClip(std::vector<float>& samples, const SoundShape& shape, SoundClip& clip,
                std::string& why) {
    for (float& s : samples) {
        s = tame(s);
    }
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

bool decodeWith(SNDFILE* file, const SF_INFO& info, const SoundShape& shape,
                const std::atomic<bool>* stop, SoundClip& clip, std::string& why) {
    clip = SoundClip{};
    if (file == nullptr) {
        why = "not a sound file that can be read";
        return false;
    }
    std::vector<float> samples;
    const bool decoded = decodeOpened(file, info, shape, stop, samples, why);
    sf_close(file);
    if (!decoded || !finishClip(samples, shape, clip, why)) {
        clip = SoundClip{};
        return false;
    }
    return true;
}

} // namespace

bool decodeSound(std::span<const std::uint8_t> bytes, const SoundShape& shape, SoundClip& clip,
                 std::string& why) {
    SoundSource memory{bytes, nullptr, static_cast<sf_count_t>(bytes.size()), 0};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&sourceIo, SFM_READ, &info, &memory);
    return decodeWith(file, info, shape, nullptr, clip, why);
}

bool decodeSoundFile(const RegularFile& file, const SoundShape& shape, SoundClip& clip,
                     std::string& why, const std::atomic<bool>* stop) {
    SoundSource source{{}, &file, static_cast<sf_count_t>(file.size()), 0};
    SF_INFO info{};
    SNDFILE* opened = sf_open_virtual(&sourceIo, SFM_READ, &info, &source);
    return decodeWith(opened, info, shape, stop, clip, why);
}

} // namespace zelvo
