// Latency from an event of play to the first sample of its sound, in the game's own device
// configuration. The game sends a frame's sounds right after the frame; the audio thread starts
// them at the head of the next buffer it fills, and that buffer plays once the one before it
// has: the figure is the wait for that callback plus one buffer. Run with a real device, or
// with SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null, which takes buffers at the real rate.
// Reads the sounds from the working directory's sound folder, as the game does.
#include "app/game_audio.h"
#include "json_line.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int samples = 200;
constexpr int framesBetween = 8; // more than the cue filter's repeat guard

double millisecondsBetween(std::uint64_t from, std::uint64_t to) {
    return 1000.0 * static_cast<double>(to - from) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Waits for the audio thread to start the sound sent at sentAt; -1 when it never does.
double waitForStart(const zelvo::GameSound& sound, std::uint64_t sentAt) {
    const std::uint64_t deadline = sentAt + SDL_GetPerformanceFrequency();
    while (SDL_GetPerformanceCounter() < deadline) {
        const std::uint64_t started = sound.lastStartTicks();
        if (started >= sentAt) {
            return millisecondsBetween(sentAt, started);
        }
        SDL_Delay(0);
    }
    return -1.0;
}

} // namespace

int main() {
    zelvo::Settings settings;
    settings.music = false;
    zelvo::GameSound sound;
    if (!sound.start(settings)) {
        zelvo::JsonLine("sound_latency").with("error", "no audio device").print();
        return 1;
    }
    const zelvo::SoundDeviceShape shape = sound.deviceShape();
    const double bufferMs = 1000.0 * shape.bufferFrames / shape.rate;
    std::vector<double> latencies;
    zelvo::PlayEvents events;
    for (int i = 0; i < samples; ++i) {
        for (int f = 0; f < framesBetween; ++f) {
            sound.playFrameSounds(events); // quiet frames
        }
        SDL_Delay(static_cast<Uint32>(7 + i % 13)); // land anywhere in the callback's period
        zelvo::recordPlayEvent(events, zelvo::PlayEventKind::singleLanded, 400);
        const std::uint64_t sentAt = SDL_GetPerformanceCounter();
        sound.playFrameSounds(events);
        const double wait = waitForStart(sound, sentAt);
        if (wait >= 0.0) {
            latencies.push_back(wait + bufferMs);
        }
    }
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty()) {
        zelvo::JsonLine("sound_latency").with("error", "no sound ever started").print();
        sound.stop();
        return 1;
    }
    const double mean = [&] {
        double sum = 0.0;
        for (double l : latencies) {
            sum += l;
        }
        return sum / static_cast<double>(latencies.size());
    }();
    zelvo::JsonLine("sound_latency")
        .with("buffer_frames", shape.bufferFrames)
        .with("rate", shape.rate)
        .with("buffer_ms", bufferMs)
        .with("driver", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?")
        .with("mean_ms", mean)
        .with("p95_ms", latencies[latencies.size() * 95 / 100])
        .with("max_ms", latencies.back())
        .with("events", latencies.size())
        .print();
    sound.stop();
    return 0;
}
