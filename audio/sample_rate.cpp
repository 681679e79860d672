/*
 * Streams samples through libsamplerate in the order start, feed, take: start makes the converter
 * and the buffer, each feed appends after the frames already written, and take moves the buffer
 * out to the caller. Failures return false with a reason in why.
 */
#include "audio/sample_rate.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// libsamplerate may end a stream a few frames past input * ratio.
constexpr std::int64_t outputSlackFrames = 64;

SRC_STATE* stateOf(void* converter) { return static_cast<SRC_STATE*>(converter); }

} // namespace

RateStream::~RateStream() {
    if (converter != nullptr) {
        src_delete(stateOf(converter));
    }
}

bool RateStream::start(int channelCount, double outPerIn, std::int64_t inFrames, std::string& why) {
    int error = 0;
    converter = src_new(SRC_SINC_MEDIUM_QUALITY, channelCount, &error);
    if (converter == nullptr) {
        why = std::string("cannot be converted to the mixing rate: ") + src_strerror(error);
        return false;
    }
    channels = channelCount;
    ratio = outPerIn;
    // 1000 stereo frames at ratio 2 reserve 2064 frames, or 4128 floats.
    const auto frames =
        static_cast<std::int64_t>(std::ceil(static_cast<double>(inFrames) * ratio)) +
        outputSlackFrames;
    out.assign(static_cast<std::size_t>(frames * channels), 0.0f);
    written = 0;
    return true;
}

bool RateStream::feed(const float* in, std::int64_t frames, bool last, std::string& why) {
    static const float nothing = 0.0f;
    // A null input counts as no frames, so a caller can flush with last alone; the converter still
    // gets a valid pointer.
    if (in == nullptr) {
        in = &nothing;
        frames = 0;
    }
    const std::int64_t capacity = static_cast<std::int64_t>(out.size()) / channels;
    // One call may take part of the input or give part of the output, so this repeats. After the
    // last block it goes on with no input until nothing more comes out.
    for (;;) {
        SRC_DATA data{};
        data.data_in = in;
        data.input_frames = static_cast<long>(frames);
        data.data_out = out.data() + written * channels;
        data.output_frames = static_cast<long>(capacity - written);
        data.src_ratio = ratio;
        data.end_of_input = last ? 1 : 0;
        if (data.output_frames == 0) {
            return true; // full: the rest would pass the length the stream was made for
        }
        const int error = src_process(stateOf(converter), &data);
        if (error != 0) {
            why = std::string("cannot be converted to the mixing rate: ") + src_strerror(error);
            return false;
        }
        in += data.input_frames_used * channels;
        frames -= data.input_frames_used;
        written += data.output_frames_gen;
        const bool stalled = data.input_frames_used == 0 && data.output_frames_gen == 0;
        if (stalled || (frames == 0 && !last)) {
            return true;
        }
    }
}

std::vector<float> RateStream::take(std::int64_t skip, std::int64_t keep) {
    skip = std::clamp<std::int64_t>(skip, 0, written);
    const std::int64_t available = std::min(keep, written - skip);
    const auto c = static_cast<std::int64_t>(channels);
    // With 100 frames written, skip 30 and keep 80, 70 frames move to the front and 10 of silence
    // follow.
    std::copy(out.begin() + skip * c, out.begin() + (skip + available) * c, out.begin());
    // Grows first, so that the fill below stays inside the buffer.
    if (static_cast<std::int64_t>(out.size()) < keep * c) {
        out.resize(static_cast<std::size_t>(keep * c));
    }
    std::fill(out.begin() + available * c, out.begin() + keep * c, 0.0f);
    out.resize(static_cast<std::size_t>(keep * c));
    // outputFrames() gives 0 from here on, so read it before taking.
    written = 0;
    return std::move(out);
}

} // namespace zelvo
