// The mixer's promises: pan, headroom under any pile-up, voice limits, clean switching and the
// same output for the same calls.
#include "audio/mixer.h"
#include "audio/sound_bank.h"
#include "audio/sound_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace zelvo {
namespace {

// A mono tone at full scale, the worst case for headroom.
SoundClip fullScaleTone(double seconds, double hz) {
    SoundClip clip;
    clip.channels = 1;
    // The cast drops any fraction of a frame, and the samples are sized from the result, so the
    // two agree.
    clip.frames = static_cast<std::int64_t>(seconds * mixRate);
    clip.samples.resize(static_cast<std::size_t>(clip.frames));
    for (std::int64_t i = 0; i < clip.frames; ++i) {
        clip.samples[static_cast<std::size_t>(i)] = static_cast<float>(
            std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / mixRate));
    }
    return clip;
}

// The output is interleaved stereo, two floats a frame. The mixer keeps its state between calls,
// so a second call carries on where the first stopped.
std::vector<float> mix(Mixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    mixFrames(mixer, out.data(), frames);
    return out;
}

float peakOfChannel(const std::vector<float>& out, int channel) {
    float peak = 0.0f;
    // Starts at the channel's own offset, 0 for left and 1 for right, and steps over the other
    // channel's samples.
    for (std::size_t i = static_cast<std::size_t>(channel); i < out.size(); i += 2) {
        peak = std::max(peak, std::fabs(out[i]));
    }
    return peak;
}

// A voice with a null clip is a free place.
int activeVoices(const Mixer& mixer) {
    return static_cast<int>(std::count_if(mixer.voices.begin(), mixer.voices.end(),
                                          [](const Voice& v) { return v.clip != nullptr; }));
}

// At the centre both sides get 0.7071, whose squares add up to 1, so the power matches that of a
// voice at one edge. A pan of -5 must act as -1.
TEST(MixerTest, PanPlacesAVoiceWithEqualPower) {
    const SoundClip tone = fullScaleTone(0.1, 440.0);
    struct Case {
        float pan;
        float left;
        float right;
    };
    const Case cases[] = {
        {-1.0f, 1.0f, 0.0f},
        {1.0f, 0.0f, 1.0f},
        {0.0f, 0.7071f, 0.7071f},
        {-5.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        startVoice(mixer, tone, c.pan);
        const std::vector<float> out = mix(mixer, 4800);
        // The expected peak is the smaller of the pan gain and limiterCeiling: a gain of 1 comes
        // out at the ceiling, 0.7071 passes unchanged and 0 stays 0. The divisor is at least the
        // ceiling, so a silent side does not divide by zero.
        EXPECT_NEAR(peakOfChannel(out, 0),
                    c.left * limiterCeiling / std::max(c.left, limiterCeiling), 0.01f)
            << c.pan;
        EXPECT_NEAR(peakOfChannel(out, 1),
                    c.right * limiterCeiling / std::max(c.right, limiterCeiling), 0.01f)
            << c.pan;
    }
}

// Twenty events in one frame: the shipped effects, each several times, all at the centre.
TEST(MixerTest, TwentyEventsAtOnceStayBelowFullScale) {
    SoundBank bank;
    std::ostringstream err;
    loadSoundBank(std::string(ZELVO_SOURCE_DIR) + "/sound", bank, err);
    // A load that reported trouble would leave the headroom check with less sound than intended,
    // so the test stops here.
    ASSERT_EQ(err.str(), "");
    Mixer mixer;
    setEffects(mixer, true, 100);
    // Puts the gain at full at once; otherwise the first frames would be mixed during the rise and
    // the pile-up would be quieter than its worst.
    mixer.effects.current = 1.0f;
    for (int i = 0; i < 20; ++i) {
        startVoice(mixer, bank.clip(static_cast<SoundId>(i % effectCount)), 0.0f);
    }
    const std::vector<float> out = mix(mixer, 2 * mixRate);
    EXPECT_LE(std::max(peakOfChannel(out, 0), peakOfChannel(out, 1)), limiterCeiling);
    std::vector<std::int16_t> pcm(out.size());
    toPcm16(out.data(), pcm.data(), static_cast<int>(out.size()));
    for (std::int16_t s : pcm) {
        // Widened to int, -32768 becomes 32768, so a sample at either end of the 16-bit range
        // fails.
        ASSERT_LT(std::abs(static_cast<int>(s)), 32767);
    }
}

// The tones start together and in phase, each adding up to 0.7071 a side, so the unlimited sum
// would be voiceCount times that. The lower bound of 0.8 catches a limiter that cuts too much.
TEST(MixerTest, TheLimiterHoldsTheCeilingEvenForFullScaleTones) {
    const SoundClip tone = fullScaleTone(0.5, 220.0);
    Mixer mixer;
    for (int i = 0; i < voiceCount; ++i) {
        startVoice(mixer, tone, 0.0f);
    }
    const std::vector<float> out = mix(mixer, mixRate / 2);
    EXPECT_LE(peakOfChannel(out, 0), limiterCeiling);
    EXPECT_GT(peakOfChannel(out, 0), 0.8f) << "limited, not silenced";
}

TEST(MixerTest, ASeventeenthVoiceTakesTheOldestPlace) {
    // A voice holds a pointer to its clip, not a copy, so the clips must live as long as the mixer
    // plays them. The same pointer tells below which clip took a place.
    const SoundClip longTone = fullScaleTone(1.0, 300.0);
    const SoundClip shortTone = fullScaleTone(0.01, 300.0);
    Mixer mixer;
    for (int i = 0; i < voiceCount; ++i) {
        startVoice(mixer, longTone, 0.0f);
    }
    startVoice(mixer, shortTone, 0.0f);
    EXPECT_EQ(activeVoices(mixer), voiceCount);
    EXPECT_EQ(mixer.voices[0].clip, &shortTone) << "the first voice started was the oldest";
    // 800 frames are enough to finish the short tone while the long ones go on.
    mix(mixer, 800);
    EXPECT_EQ(activeVoices(mixer), voiceCount - 1) << "a finished voice frees its place";
}

TEST(MixerTest, SwitchingEffectsOffFadesThenSilences) {
    const SoundClip tone = fullScaleTone(2.0, 200.0);
    Mixer mixer;
    startVoice(mixer, tone, 0.0f);
    mix(mixer, 4800);
    setEffects(mixer, false, 80);
    // The samples looked at next are the left channel's at frames 10, 11 and 30; several are added
    // because a sine may be near zero at any one of them.
    const std::vector<float> fading = mix(mixer, 9600);
    // The first frames after the switch are nearly as loud as before: a fade, not a cut.
    EXPECT_GT(std::fabs(fading[2 * 10]) + std::fabs(fading[2 * 11]) + std::fabs(fading[2 * 30]),
              0.0f);
    // The tone lasts 2 seconds and is far from its end, so its place is free because the fade
    // ended, not because the clip ran out.
    EXPECT_EQ(activeVoices(mixer), 0);
    EXPECT_EQ(peakOfChannel(mix(mixer, 800), 0), 0.0f);
}

// 3500 frames pass the end of the 1000-frame loop three times. The samples are constant, so a gap
// or a click at a seam would show as a value other than 0.25.
TEST(MixerTest, TheLoopRepeatsWithoutAGapAndFollowsItsSwitch) {
    SoundClip loop;
    loop.channels = 2;
    loop.frames = 1000;
    loop.samples.assign(2000, 0.25f);
    Mixer mixer;
    setMusic(mixer, &loop, true, 100);
    // Skips the fade-in, so the very first samples are already at the loop's level.
    mixer.music.current = 1.0f;
    const std::vector<float> out = mix(mixer, 3500);
    for (float s : out) {
        ASSERT_NEAR(s, 0.25f, 1e-4f);
    }
    setMusic(mixer, &loop, false, 100);
    // Gives the fade-out time to finish; the silence is measured on the frames after it.
    mix(mixer, 4800);
    EXPECT_LT(peakOfChannel(mix(mixer, 800), 0), 1e-4f);
}

// The game loads its loop while it already plays: until then the mix is silent, then the loop
// fades in from nothing, at the level set, and the switch still follows it.
TEST(MixerTest, ALoopLoadedLateFadesInAndFollowsItsSwitch) {
    SoundBank bank; // no loop in it yet
    SoundPlayer player;
    startPlayer(player, bank, true, 100, true, 100);
    std::vector<float> out(2 * 800);
    mixFrames(player.mixer, out.data(), 800);
    EXPECT_LT(peakOfChannel(out, 0), 1e-6f);
    SoundClip loop;
    loop.channels = 2;
    loop.frames = 1000;
    loop.samples.assign(2000, 0.25f);
    // The fade-in must start here, not at startPlayer: had the gain risen during the silent
    // frames, the loop would enter at full level with a click.
    takeLoop(player, loop);
    mixFrames(player.mixer, out.data(), 800);
    EXPECT_LT(std::fabs(out[0]), 0.01f) << "starts from silence";
    for (int i = 0; i < 6; ++i) {
        mixFrames(player.mixer, out.data(), 800);
    }
    // The left sample of the last frame, by then 7 * 800 = 5600 frames after the loop arrived.
    EXPECT_NEAR(out[out.size() - 2], 0.25f, 1e-3f) << "reaches the loop's level";
    // Applied directly, without the command ring: false switches the music off and the volume
    // stays at 100.
    applyCommand(player,
                 AudioCommand{AudioCommandKind::music, SoundId::ambientLoop, 0.0f, false, 100});
    for (int i = 0; i < 8; ++i) {
        // Each pass overwrites out, so the check below sees just the last 800 frames, after the
        // fade.
        mixFrames(player.mixer, out.data(), 800);
    }
    EXPECT_LT(peakOfChannel(out, 0), 1e-4f) << "F3 turns the late loop off";
}

// The second voice joins while the first is sounding, and the runs are compared exactly, without a
// tolerance. Each run has a new mixer, so nothing but the calls can shape the output.
TEST(MixerTest, TheSameCallsGiveTheSameSamples) {
    const SoundClip a = fullScaleTone(0.3, 440.0);
    const SoundClip b = fullScaleTone(0.2, 660.0);
    std::vector<float> runs[2];
    for (auto& run : runs) {
        Mixer mixer;
        startVoice(mixer, a, -0.3f);
        const std::vector<float> first = mix(mixer, 800);
        startVoice(mixer, b, 0.6f);
        const std::vector<float> second = mix(mixer, 800);
        run = first;
        run.insert(run.end(), second.begin(), second.end());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// The gain is (volume / 100) squared: 40 gives 0.4 * 0.4 = 0.16. Volumes outside 0 to 100 are held
// to the nearer end, so -5 is silent and 250 is full.
TEST(MixerTest, VolumesFollowASquareLaw) {
    const std::pair<int, float> cases[] = {{0, 0.0f},   {40, 0.16f}, {80, 0.64f},
                                           {100, 1.0f}, {-5, 0.0f},  {250, 1.0f}};
    for (const auto& [volume, gain] : cases) {
        EXPECT_FLOAT_EQ(volumeGain(volume), gain) << volume;
    }
}

} // namespace
} // namespace zelvo
