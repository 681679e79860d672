// The mixer with the game's sounds and settings around it: what both the game's audio thread
// and the offline replay run.
#pragma once

#include "audio/command_queue.h"
#include "audio/event_cues.h"
#include "audio/mixer.h"
#include "audio/sound_bank.h"

namespace zelvo {

struct SoundPlayer {
    Mixer mixer;
    const SoundBank* bank = nullptr;
    const SoundClip* loop = nullptr; // the bank's, or one loaded after the start
};

void startPlayer(SoundPlayer& player, const SoundBank& bank, bool effects, int effectsVolume,
                 bool music, int musicVolume);

// A loop loaded after the start takes over from the bank's, at the level the settings give,
// fading in from silence.
void takeLoop(SoundPlayer& player, const SoundClip& loop);

// Carries out one command from the game's thread.
void applyCommand(SoundPlayer& player, const AudioCommand& command);

// Everything waiting in the queue, then frames of output.
void drainAndMix(SoundPlayer& player, CommandQueue& queue, float* out, int frames);

// Offline: the frame's events start their sounds, then one game frame of output (800 frames).
void mixGameFrame(SoundPlayer& player, CueFilter& filter, const PlayEvents& events, float* out);

} // namespace zelvo
