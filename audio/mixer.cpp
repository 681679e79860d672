#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr float halfPi = 1.5707963f;
// Gains settle within about 10 ms; the limiter lets go over about 100 ms.
constexpr float gainStep = 1.0f / 480.0f;
constexpr float limiterRelease = 1.0f / 4800.0f;

float stepGain(SmoothGain& gain) {
    gain.current += (gain.target - gain.current) * gainStep;
    return gain.current;
}

Voice& freeOrOldestVoice(Mixer& mixer) {
    Voice* oldest = &mixer.voices[0];
    for (Voice& v : mixer.voices) {
        if (v.clip == nullptr) {
            return v;
        }
        if (mixer.started - v.order > mixer.started - oldest->order) {
            oldest = &v;
        }
    }
    return *oldest;
}

// Adds one voice into out; frees it at the end of its clip.
void mixVoice(Voice& v, float* out, int frames, const float* effectsGain) {
    const std::int64_t left = v.clip->frames - v.position;
    const int n = static_cast<int>(std::min<std::int64_t>(frames, left));
    const float* in = v.clip->samples.data() + v.position;
    for (int i = 0; i < n; ++i) {
        const float s = in[i] * effectsGain[i];
        out[2 * i] += s * v.left;
        out[2 * i + 1] += s * v.right;
    }
    v.position += n;
    if (v.position >= v.clip->frames) {
        v.clip = nullptr;
    }
}

void mixLoop(Mixer& mixer, float* out, int frames) {
    const SoundClip* loop = mixer.loop;
    for (int i = 0; i < frames; ++i) {
        const float g = stepGain(mixer.music);
        if (loop == nullptr || loop->empty()) {
            continue;
        }
        const float* s = loop->samples.data() + 2 * mixer.loopPosition;
        out[2 * i] += s[0] * g;
        out[2 * i + 1] += s[1] * g;
        if (++mixer.loopPosition == loop->frames) {
            mixer.loopPosition = 0;
        }
    }
}

// Instant attack: no sample ever leaves above the ceiling.
void limit(Mixer& mixer, float* out, int frames) {
    float g = mixer.limiterGain;
    for (int i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(out[2 * i]), std::fabs(out[2 * i + 1]));
        const float needed = peak > limiterCeiling ? limiterCeiling / peak : 1.0f;
        g = needed < g ? needed : g + (1.0f - g) * limiterRelease;
        g = std::min(g, needed);
        // The clamp only catches the last bit of rounding in peak * (ceiling / peak).
        out[2 * i] = std::clamp(out[2 * i] * g, -limiterCeiling, limiterCeiling);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * g, -limiterCeiling, limiterCeiling);
    }
    mixer.limiterGain = g;
}

} // namespace

float volumeGain(int volume) {
    const float v = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
    return v * v;
}

void startVoice(Mixer& mixer, const SoundClip& clip, float pan) {
    if (clip.empty() || clip.channels != 1) {
        return;
    }
    Voice& v = freeOrOldestVoice(mixer);
    // Equal power across the field: the centre is as loud as either side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.5f * halfPi;
    v = Voice{&clip, 0, std::cos(angle), std::sin(angle), mixer.started++};
}

void setEffects(Mixer& mixer, bool on, int volume) {
    mixer.effects.target = on ? volumeGain(volume) : 0.0f;
}

void setMusic(Mixer& mixer, const SoundClip* loop, bool on, int volume) {
    if (loop != mixer.loop) {
        mixer.loop = loop;
        mixer.loopPosition = 0;
    }
    mixer.music.target = on && loop != nullptr ? volumeGain(volume) : 0.0f;
}

void mixFrames(Mixer& mixer, float* out, int frames) {
    std::fill_n(out, 2 * frames, 0.0f);
    // The effects gain per frame, worked out once for all voices.
    constexpr int block = 256;
    std::array<float, block> gains{};
    for (int start = 0; start < frames; start += block) {
        const int n = std::min(block, frames - start);
        for (int i = 0; i < n; ++i) {
            gains[static_cast<std::size_t>(i)] = stepGain(mixer.effects);
        }
        for (Voice& v : mixer.voices) {
            if (v.clip != nullptr) {
                mixVoice(v, out + 2 * start, n, gains.data());
            }
        }
        // Voices silenced by effects off end here instead of playing on unheard.
        if (mixer.effects.target == 0.0f && mixer.effects.current < 1e-4f) {
            for (Voice& v : mixer.voices) {
                v.clip = nullptr;
            }
        }
    }
    mixLoop(mixer, out, frames);
    limit(mixer, out, frames);
}

void toPcm16(const float* in, std::int16_t* out, int samples) {
    for (int i = 0; i < samples; ++i) {
        const float scaled = std::clamp(in[i], -1.0f, 1.0f) * 32767.0f;
        out[i] = static_cast<std::int16_t>(std::lround(scaled));
    }
}

} // namespace zelvo
