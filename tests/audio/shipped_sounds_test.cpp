// The committed sounds as a player hears them: loud enough and no louder, even with each other,
// clean at both ends, and a loop that joins itself.
#include "audio/sound_bank.h"
#include "tools/soundgen/ambient_loop.h"

#include <ebur128.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace zelvo {
namespace {

struct RawSound {
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

RawSound readRaw(const std::string& path) {
    RawSound raw;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        ADD_FAILURE() << "cannot read " << path;
        return raw;
    }
    raw.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    raw.frames = sf_readf_float(file, raw.samples.data(), info.frames);
    raw.channels = info.channels;
    raw.rate = info.samplerate;
    sf_close(file);
    return raw;
}

// The effects ship as WAV, the loop as Ogg Vorbis.
std::string shippedPath(SoundId id) {
    return std::string(ZELVO_SOURCE_DIR) + "/sound/" +
           soundFileNames[static_cast<std::size_t>(id)] +
           (id == SoundId::ambientLoop ? ".ogg" : ".wav");
}

double decibels(double linear) { return 20.0 * std::log10(linear); }

double peakOf(const RawSound& s, std::int64_t from, std::int64_t to) {
    double peak = 0.0;
    for (auto i = static_cast<std::size_t>(from * s.channels);
         i < static_cast<std::size_t>(to * s.channels); ++i) {
        peak = std::max(peak, static_cast<double>(std::fabs(s.samples[i])));
    }
    return peak;
}

double peakOf(const RawSound& s) { return peakOf(s, 0, s.frames); }

// Integrated loudness in LUFS. Half a second of silence after the sound gives the meter whole
// blocks to gate even for the shortest effect; silent blocks fall below its absolute gate.
double loudnessOf(const RawSound& s) {
    ebur128_state* meter = ebur128_init(static_cast<unsigned>(s.channels),
                                        static_cast<unsigned long>(s.rate), EBUR128_MODE_I);
    ebur128_add_frames_float(meter, s.samples.data(), static_cast<std::size_t>(s.frames));
    std::vector<float> pad(static_cast<std::size_t>(s.rate / 2 * s.channels), 0.0f);
    ebur128_add_frames_float(meter, pad.data(), pad.size() / static_cast<std::size_t>(s.channels));
    double lufs = 0.0;
    ebur128_loudness_global(meter, &lufs);
    ebur128_destroy(&meter);
    return lufs;
}

// The largest step between neighbouring samples of one channel, over the frames given.
double largestStep(const RawSound& s, std::int64_t from, std::int64_t to) {
    double step = 0.0;
    for (std::int64_t f = from; f + 1 < to; ++f) {
        for (int c = 0; c < s.channels; ++c) {
            const auto a = s.samples[static_cast<std::size_t>(f * s.channels + c)];
            const auto b = s.samples[static_cast<std::size_t>((f + 1) * s.channels + c)];
            step = std::max(step, static_cast<double>(std::fabs(b - a)));
        }
    }
    return step;
}

constexpr double peakLimitDb = -3.0;
// One 16-bit step either side of zero: no click, whatever the rounding.
constexpr float silentEdge = 2.0f / 32768.0f;
// -34 dBFS: an edge that rises or falls gradually stays well under this near its end.
constexpr double edgeLevel = 0.02;

TEST(ShippedSoundsTest, EveryEffectPeaksBelowTheLimitAndStartsAndEndsSilent) {
    for (int i = 0; i < effectCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        const RawSound s = readRaw(shippedPath(id));
        ASSERT_GT(s.frames, 0) << soundFileNames[static_cast<std::size_t>(i)];
        EXPECT_LE(decibels(peakOf(s)), peakLimitDb) << soundFileNames[static_cast<std::size_t>(i)];
        EXPECT_LE(std::fabs(s.samples.front()), silentEdge)
            << soundFileNames[static_cast<std::size_t>(i)];
        EXPECT_LE(std::fabs(s.samples.back()), silentEdge)
            << soundFileNames[static_cast<std::size_t>(i)];
        // Faded in and out: quiet over the first 0.2 ms and the last 5 ms, not switched.
        EXPECT_LT(peakOf(s, 0, 10), edgeLevel) << soundFileNames[static_cast<std::size_t>(i)];
        EXPECT_LT(peakOf(s, s.frames - 240, s.frames), edgeLevel)
            << soundFileNames[static_cast<std::size_t>(i)];
    }
}

// An event's sound must be over well before the replays' silence window opens.
TEST(ShippedSoundsTest, EveryEffectIsOverWithinOneAndAHalfSeconds) {
    for (int i = 0; i < effectCount; ++i) {
        const RawSound s = readRaw(shippedPath(static_cast<SoundId>(i)));
        EXPECT_LT(static_cast<double>(s.frames) / s.rate, 1.5)
            << soundFileNames[static_cast<std::size_t>(i)];
    }
}

TEST(ShippedSoundsTest, EffectsSitWithinThreeLoudnessUnitsOfEachOther) {
    double quietest = 0.0;
    double loudest = -1000.0;
    quietest = 1000.0;
    for (int i = 0; i < effectCount; ++i) {
        const double lufs = loudnessOf(readRaw(shippedPath(static_cast<SoundId>(i))));
        std::printf("%-16s %6.1f LUFS\n", soundFileNames[static_cast<std::size_t>(i)], lufs);
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
    }
    EXPECT_LE(loudest - quietest, 3.0);
}

TEST(ShippedSoundsTest, TheLoopLastsAMinuteSitsUnderTheEffectsAndJoinsItself) {
    const RawSound s = readRaw(shippedPath(SoundId::ambientLoop));
    ASSERT_EQ(s.channels, 2);
    EXPECT_GE(static_cast<double>(s.frames) / s.rate, 60.0);
    EXPECT_LE(decibels(peakOf(s)), peakLimitDb);
    // Across the seam the wave moves no more than it does anywhere inside the loop.
    RawSound seam;
    seam.channels = 2;
    seam.frames = 2;
    seam.samples = {s.samples[s.samples.size() - 2], s.samples.back(), s.samples[0], s.samples[1]};
    EXPECT_LE(largestStep(seam, 0, 2), largestStep(s, 0, s.frames)) << "a click at the seam";
    const double lufs = loudnessOf(s);
    std::printf("ambient_loop     %6.1f LUFS\n", lufs);
    EXPECT_LT(lufs, loudnessOf(readRaw(shippedPath(SoundId::squareCleared))));
}

// Loaded as the game loads it, the loop joins itself at the mixing rate too.
TEST(ShippedSoundsTest, TheLoadedLoopStillJoinsItself) {
    SoundClip clip;
    std::ostringstream err;
    loadSoundFile(shippedPath(SoundId::ambientLoop), loopShape, clip, err);
    ASSERT_EQ(err.str(), "");
    ASSERT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.frames, 60 * mixRate);
    double inside = 0.0;
    for (std::size_t i = 2; i < clip.samples.size(); ++i) {
        inside =
            std::max(inside, static_cast<double>(std::fabs(clip.samples[i] - clip.samples[i - 2])));
    }
    const std::size_t n = clip.samples.size();
    const double seam = std::max(std::fabs(clip.samples[0] - clip.samples[n - 2]),
                                 std::fabs(clip.samples[1] - clip.samples[n - 1]));
    EXPECT_LE(seam, inside);
}

// The compressed loop is the generator's loop: the error of the encoding stays 20 dB under the
// music in every second taken alone (a perceptual encoder keeps what is heard, not the wave, so
// the bound is on the wave's error, where a wrong or shifted loop shows at once), and at the seam,
// where an encoder's edge would click, the decoded wave keeps to the generator's within it.
TEST(ShippedSoundsTest, TheCompressedLoopIsTheGeneratorsLoop) {
    const RawSound s = readRaw(shippedPath(SoundId::ambientLoop));
    const std::vector<double> made = soundgen::ambientLoop();
    ASSERT_EQ(s.samples.size(), made.size());
    const auto second = static_cast<std::size_t>(2 * soundgen::loopRate);
    double worstRatio = 0.0;
    for (std::size_t from = 0; from < made.size(); from += second) {
        double signal = 0.0;
        double error = 0.0;
        for (std::size_t i = from; i < from + second; ++i) {
            const double expected = std::round(made[i] * soundgen::loopPeak * 32767.0) / 32768.0;
            signal += expected * expected;
            error += (s.samples[i] - expected) * (s.samples[i] - expected);
        }
        worstRatio = std::max(worstRatio, error / signal);
    }
    std::printf("loop encoding error: %.1f dB under the music in its worst second\n",
                -10.0 * std::log10(worstRatio));
    EXPECT_LT(worstRatio, 1e-2);
    const std::size_t n = made.size();
    const double bound = std::sqrt(1e-2) * peakOf(s);
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, n - 2, n - 1}) {
        const double expected = std::round(made[i] * soundgen::loopPeak * 32767.0) / 32768.0;
        EXPECT_NEAR(s.samples[i], expected, bound) << "sample " << i << " at the seam";
    }
}

} // namespace
} // namespace zelvo
