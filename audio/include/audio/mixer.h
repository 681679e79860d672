// The game's mixer: up to sixteen effect voices with gain and stereo pan, the ambient loop, and
// a limiter that keeps any pile-up of effects below full scale. It works on whole blocks of
// frames, allocates nothing and touches no file, so the audio thread can run it; offline it
// gives the same output for the same calls.
#pragma once

#include "audio/sound_clip.h"

#include <array>
#include <cstdint>

namespace zelvo {

constexpr int gameFrameRate = 60;
constexpr int framesPerGameFrame = mixRate / gameFrameRate; // 800 at 48 kHz
constexpr int voiceCount = 16;

struct Voice {
    const SoundClip* clip = nullptr; // a mono effect; nullptr when the voice is free
    std::int64_t position = 0;
    float left = 0.0f;
    float right = 0.0f;
    std::uint32_t order = 0; // when it started; the oldest gives way to a new sound
};

// A gain that moves to its target over some milliseconds, so that switching never clicks.
struct SmoothGain {
    float current = 0.0f;
    float target = 0.0f;
};

struct Mixer {
    std::array<Voice, voiceCount> voices{};
    const SoundClip* loop = nullptr; // stereo
    std::int64_t loopPosition = 0;
    SmoothGain effects{1.0f, 1.0f};
    SmoothGain music{};
    float limiterGain = 1.0f;
    std::uint32_t started = 0;
};

// The loudest any output sample reaches: -1 dBFS.
constexpr float limiterCeiling = 0.891f;

// A volume 0..100 as a gain; the square follows loudness better than a straight line.
float volumeGain(int volume);

// Starts a mono effect at pan -1 (left) .. 1 (right); an empty clip starts nothing.
void startVoice(Mixer& mixer, const SoundClip& clip, float pan);

// Effects off stops what is playing (with a short fade) and mutes what starts later.
void setEffects(Mixer& mixer, bool on, int volume);

// Sets the loop and its level; a null or empty loop, or off, is silence.
void setMusic(Mixer& mixer, const SoundClip* loop, bool on, int volume);

// Adds nothing to out but writes it: frames interleaved stereo frames.
void mixFrames(Mixer& mixer, float* out, int frames);

// The mixer's floats as 16-bit samples, rounded and clamped.
void toPcm16(const float* in, std::int16_t* out, int samples);

} // namespace zelvo
