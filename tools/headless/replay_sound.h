// The sound of a replay: every frame's events through the game's mixer, 800 stereo frames per
// game frame, written as a 16-bit 48 kHz WAV file. Without a settings file named, effects play at
// full volume and the loop only when asked for, so a replay sounds the same on every machine.
#pragma once

#include "audio/sound_player.h"

#include <array>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace zelvo {

struct ReplaySound {
    std::ofstream file;
    std::string path;
    SoundBank bank;
    SoundPlayer player;
    CueFilter filter;
    std::int64_t frames = 0; // stereo frames written
    std::array<float, 2 * framesPerGameFrame> mix{};
    std::array<std::int16_t, 2 * framesPerGameFrame> pcm{};
};

// What the replay's sound plays, and how loud (0..100).
struct ReplayMix {
    bool effects = true;
    int effectsVolume = 100;
    bool music = false;
    int musicVolume = 100;
};

// Loads the sound folder of the working directory and starts the file for gameFrames frames.
// False on a file error, or when that many frames are more than a WAV header can hold.
bool openReplaySound(ReplaySound& sound, const std::string& path, const ReplayMix& mix,
                     int gameFrames, std::ostream& err);

// One game frame of sound, started by these events.
void mixReplayFrame(ReplaySound& sound, const PlayEvents& events);

// One game frame of silence, the mixer held where it is: a paused frame.
void silentReplayFrame(ReplaySound& sound);

// Completes the header; false when the file could not be written.
bool closeReplaySound(ReplaySound& sound, std::ostream& err);

} // namespace zelvo
