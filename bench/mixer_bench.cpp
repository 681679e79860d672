// Cost of one game frame of sound (800 stereo frames at 48 kHz): sixteen effect voices and the
// loop, beside the floor of the same block with nothing playing (clearing, the loop's gain and
// the limiter). Also counts heap allocations made while mixing.
#include "audio/mixer.h"

#include "allocation_counter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace zelvo {
namespace {

SoundClip tone(int channels, double seconds) {
    SoundClip clip;
    clip.channels = channels;
    clip.frames = static_cast<std::int64_t>(seconds * mixRate);
    clip.samples.resize(static_cast<std::size_t>(clip.frames * channels));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = 0.3f * static_cast<float>(std::sin(0.01 * static_cast<double>(i)));
    }
    return clip;
}

const SoundClip effect = tone(1, 1.0);
const SoundClip loop = tone(2, 10.0);
std::array<float, 2 * framesPerGameFrame> out{};

void mixOneGameFrame(benchmark::State& run, int voices) {
    Mixer mixer;
    setMusic(mixer, &loop, true, 40);
    long frames = 0;
    const long allocationsBefore = heapAllocationCount();
    for (auto _ : run) {
        // Keep every voice busy: restart the ones that ended.
        for (int v = 0; v < voices; ++v) {
            if (mixer.voices[static_cast<std::size_t>(v)].clip == nullptr) {
                startVoice(mixer, effect, -1.0f + 0.125f * static_cast<float>(v));
            }
        }
        mixFrames(mixer, out.data(), framesPerGameFrame);
        benchmark::DoNotOptimize(out.data());
        ++frames;
    }
    run.counters["allocations_per_frame"] =
        static_cast<double>(heapAllocationCount() - allocationsBefore) /
        static_cast<double>(frames == 0 ? 1 : frames);
}

void mixerSixteenVoices(benchmark::State& run) { mixOneGameFrame(run, voiceCount); }
void mixerFloorNoVoices(benchmark::State& run) { mixOneGameFrame(run, 0); }
BENCHMARK(mixerSixteenVoices)->Unit(benchmark::kMicrosecond);
BENCHMARK(mixerFloorNoVoices)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelvo

BENCHMARK_MAIN();
