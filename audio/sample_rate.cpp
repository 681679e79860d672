#include "audio/sample_rate.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// Enough of the neighbouring repeat for the converter's filter to see across the seam.
constexpr long loopMargin = 4096;

bool runConverter(const std::vector<float>& in, int channels, double ratio, std::vector<float>& out,
                  std::string& why) {
    const long inFrames = static_cast<long>(in.size()) / channels;
    const long outFrames = static_cast<long>(std::ceil(static_cast<double>(inFrames) * ratio)) + 16;
    out.assign(static_cast<std::size_t>(outFrames * channels), 0.0f);
    SRC_DATA data{};
    data.data_in = in.data();
    data.data_out = out.data();
    data.input_frames = inFrames;
    data.output_frames = outFrames;
    data.src_ratio = ratio;
    const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, channels);
    if (error != 0) {
        why = std::string("cannot be converted to the mixing rate: ") + src_strerror(error);
        return false;
    }
    out.resize(static_cast<std::size_t>(data.output_frames_gen * channels));
    return true;
}

bool convertLoop(std::vector<float>& samples, int channels, double ratio, std::string& why) {
    const long frames = static_cast<long>(samples.size()) / channels;
    const long margin = std::min(frames, loopMargin);
    const long outLoop = std::max(1L, std::lround(static_cast<double>(frames) * ratio));
    // Exactly outLoop frames per repeat, so the pitch moves by less than a frame per loop.
    const double exactRatio = static_cast<double>(outLoop) / static_cast<double>(frames);
    std::vector<float> extended;
    extended.reserve(static_cast<std::size_t>((frames + 2 * margin) * channels));
    extended.insert(extended.end(), samples.end() - margin * channels, samples.end());
    extended.insert(extended.end(), samples.begin(), samples.end());
    extended.insert(extended.end(), samples.begin(), samples.begin() + margin * channels);
    std::vector<float> converted;
    if (!runConverter(extended, channels, exactRatio, converted, why)) {
        return false;
    }
    const long offset = std::lround(static_cast<double>(margin) * exactRatio);
    samples.assign(static_cast<std::size_t>(outLoop * channels), 0.0f);
    const long available =
        std::clamp(static_cast<long>(converted.size()) / channels - offset, 0L, outLoop);
    std::copy_n(converted.begin() + offset * channels, available * channels, samples.begin());
    return true;
}

} // namespace

bool convertRate(std::vector<float>& samples, int channels, int fromRate, int toRate, bool loops,
                 std::string& why) {
    if (fromRate == toRate || samples.empty()) {
        return true;
    }
    const double ratio = static_cast<double>(toRate) / static_cast<double>(fromRate);
    if (loops) {
        return convertLoop(samples, channels, ratio, why);
    }
    std::vector<float> converted;
    if (!runConverter(samples, channels, ratio, converted, why)) {
        return false;
    }
    samples = std::move(converted);
    return true;
}

} // namespace zelvo
