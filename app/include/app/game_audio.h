// The game's sound on the platform: the SDL audio device, whose thread runs the mixer, and the
// game's side of the command ring that feeds it. Without a device the game plays silent.
#pragma once

#include "app/settings.h"
#include "game/play_events.h"

#include <cstdint>

namespace zelvo {

// Loads the sounds from the working directory's sound folder and opens the device. False, with
// one line on standard error, when there is no device to play on.
bool startSound(const Settings& settings);

// Sends the sounds that answer a frame's events, then empties the list.
void playFrameSounds(PlayEvents& events);

// Effects and loop on or off, and their volumes.
void applySoundSettings(const Settings& settings);

// A minimised game is silent; its sound resumes with it.
void pauseSound(bool paused);

void stopSound();

// What the device gave: frames per callback and the rate. Zero while no device is open.
struct SoundDeviceShape {
    int bufferFrames = 0;
    int rate = 0;
};
SoundDeviceShape soundDeviceShape();

// Performance-counter time at which the audio thread last started a sound, for measuring the
// latency from an event to its first sample.
std::uint64_t lastSoundStartTicks();

} // namespace zelvo
