// Rate conversion of decoded sounds, done once at load by libsamplerate. The samples arrive in
// blocks and land in one buffer made at the start for the whole stream, so a conversion never
// holds more than its output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo {

class RateStream {
public:
    RateStream() = default;
    RateStream(const RateStream&) = delete;
    RateStream& operator=(const RateStream&) = delete;
    ~RateStream();

    // Ready for inFrames frames of interleaved samples, each output frame ratio input frames'
    // worth; the output buffer is made here, at the size they fill.
    bool start(int channels, double ratio, std::int64_t inFrames, std::string& why);

    // Converts the next frames of input; last after the final block flushes the filter. Output
    // past the buffer made at the start is dropped.
    bool feed(const float* in, std::int64_t frames, bool last, std::string& why);

    // The keep frames of output after the first skip, padded with silence when fewer came.
    std::vector<float> take(std::int64_t skip, std::int64_t keep);

    std::int64_t outputFrames() const { return written; }

private:
    void* converter = nullptr; // libsamplerate's state
    int channels = 1;
    double ratio = 1.0;
    std::vector<float> out;
    std::int64_t written = 0; // frames of out filled
};

} // namespace zelvo
