#include "app/game_audio.h"

#include "app/sound_library_messages.h"
#include "audio/sound_player.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

namespace zelvo {

namespace {

// 512 frames at 48 kHz is about 11 ms a callback: short enough that a sound starts within two
// or three of them, long enough that a busy machine does not starve the device.
constexpr int requestedBufferFrames = 512;

} // namespace

struct GameSound::Device {
    SDL_AudioDeviceID device = 0;
    SoundBank bank;
    SoundPlayer player;
    CommandQueue queue;
    CueFilter filter;
    SoundDeviceShape shape;
    bool paused = true;
    std::atomic<std::uint64_t> lastStartTicks{0};
    // The loop loads on a thread of its own, so that a long one at another rate (a second or
    // two to convert) never holds up the first frame; the audio thread takes it once ready.
    SoundClip loop;
    std::thread loopLoader;
    std::atomic<bool> loopLoaded{false};
    std::atomic<bool> stopLoading{false}; // the game ends: a quit never waits for the loop
    bool loopTaken = false;               // the audio thread's own
};

namespace {

using GameAudio = GameSound::Device;

// The audio thread: no allocation, no lock, no file; just the ring and the mixer.
void fillBuffer(void* user, Uint8* stream, int bytes) {
    auto& a = *static_cast<GameAudio*>(user);
    const std::uint32_t before = a.player.mixer.started;
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (!a.loopTaken && a.loopLoaded.load(std::memory_order_acquire)) {
        takeLoop(a.player, a.loop);
        a.loopTaken = true;
    }
    drainAndMix(a.player, a.queue, reinterpret_cast<float*>(stream), frames);
    if (a.player.mixer.started != before) {
        a.lastStartTicks.store(SDL_GetPerformanceCounter(), std::memory_order_relaxed);
    }
}

bool openDevice(GameAudio& a) {
    SDL_AudioSpec want{};
    want.freq = mixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = requestedBufferFrames;
    want.callback = fillBuffer;
    want.userdata = &a;
    SDL_AudioSpec have{};
    a.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (a.device == 0) {
        return false;
    }
    a.shape = SoundDeviceShape{have.samples, have.freq};
    return true;
}

// Its one line, if any, goes out whole, so it never mixes with a line of the game's thread.
void loadLoop(GameAudio& a) {
    std::ostringstream err;
    loadSoundLoop(soundFolder, a.loop, err, &a.stopLoading);
    std::cerr << err.str() << std::flush;
    a.loopLoaded.store(true, std::memory_order_release);
}

} // namespace

GameSound::GameSound() = default;

GameSound::GameSound(GameSound&& other) noexcept : audio(std::move(other.audio)) {}

GameSound& GameSound::operator=(GameSound&& other) noexcept {
    if (this != &other) {
        stop();
        audio = std::move(other.audio);
    }
    return *this;
}

GameSound::~GameSound() { stop(); }

void GameSound::sendCommand(const AudioCommand& command) {
    if (audio != nullptr) {
        pushCommand(audio->queue, command);
    }
}

bool GameSound::start(const Settings& settings) {
    quietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "zelvo3d: no sound: " << SDL_GetError() << "\n";
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) {
        std::cerr << "zelvo3d: no sound: the dummy audio driver plays nothing\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    audio = std::make_unique<Device>();
    loadSoundEffects(soundFolder, audio->bank, std::cerr);
    startPlayer(audio->player, audio->bank, settings.effects, settings.effectsVolume,
                settings.music, settings.musicVolume);
    if (!openDevice(*audio)) {
        std::cerr << "zelvo3d: no sound: " << SDL_GetError() << "\n";
        audio.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    audio->loopLoader = std::thread(loadLoop, std::ref(*audio));
    pause(false);
    return true;
}

void GameSound::playFrameSounds(PlayEvents& events) {
    if (audio != nullptr) {
        std::array<SoundCue, playEventCapacity> cues{};
        const int n = cuesForFrame(events, audio->filter, cues);
        for (int i = 0; i < n; ++i) {
            const SoundCue& cue = cues[static_cast<std::size_t>(i)];
            sendCommand({AudioCommandKind::play, cue.sound, cue.pan, true, 0});
        }
    }
    clearPlayEvents(events);
}

void GameSound::apply(const Settings& settings) {
    sendCommand({AudioCommandKind::effects, SoundId::singleLanded, 0.0f, settings.effects,
                 settings.effectsVolume});
    sendCommand({AudioCommandKind::music, SoundId::ambientLoop, 0.0f, settings.music,
                 settings.musicVolume});
}

void GameSound::pause(bool paused) {
    if (audio != nullptr && audio->paused != paused) {
        audio->paused = paused;
        SDL_PauseAudioDevice(audio->device, paused ? 1 : 0);
    }
}

void GameSound::stop() {
    if (audio == nullptr) {
        return;
    }
    SDL_CloseAudioDevice(audio->device); // waits for the audio thread to leave the mixer
    audio->stopLoading.store(true);
    audio->loopLoader.join();
    audio.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDeviceShape GameSound::deviceShape() const {
    return audio != nullptr ? audio->shape : SoundDeviceShape{};
}

std::uint64_t GameSound::lastStartTicks() const {
    return audio != nullptr ? audio->lastStartTicks.load(std::memory_order_relaxed) : 0;
}

} // namespace zelvo
