// The game's sound on the platform: the SDL audio device, whose thread runs the mixer, and the
// game's side of the command ring that feeds it. Without a device the game plays silent.
#pragma once

#include "app/settings.h"
#include "game/play_events.h"

#include <cstdint>
#include <memory>

namespace zelvo {

// What the device gave: frames per callback and the rate. Zero while no device is open.
struct SoundDeviceShape {
    int bufferFrames = 0;
    int rate = 0;
};

struct AudioCommand;

// The game's sound for as long as its owner (the frame loop) lives: silent until started, and
// silent for good when no device could be opened.
class GameSound {
public:
    GameSound();
    GameSound(GameSound&& other) noexcept;
    GameSound& operator=(GameSound&& other) noexcept;
    ~GameSound(); // stops

    // Loads the sounds from the working directory's sound folder and opens the device. False,
    // with one line on standard error, when there is no device to play on.
    bool start(const Settings& settings);

    // Sends the sounds that answer a frame's events, then empties the list.
    void playFrameSounds(PlayEvents& events);

    // Effects and loop on or off, and their volumes.
    void apply(const Settings& settings);

    // A minimised or paused game is silent; its sound resumes with it.
    void pause(bool paused);

    void stop();

    SoundDeviceShape deviceShape() const;

    // Performance-counter time at which the audio thread last started a sound, for measuring
    // the latency from an event to its first sample.
    std::uint64_t lastStartTicks() const;

    struct Device;

private:
    void sendCommand(const AudioCommand& command);

    std::unique_ptr<Device> audio; // kept while the device is open; its thread reads it
};

} // namespace zelvo
