// Every sound of the game, loaded once at start from the sound folder and kept for the run.
#pragma once

#include "audio/sound_clip.h"
#include "audio/sound_decoder.h"
#include "audio/sound_names.h"

#include <array>
#include <atomic>
#include <ostream>
#include <string>

namespace zelvo {

struct SoundBank {
    std::array<SoundClip, soundCount> clips;

    const SoundClip& clip(SoundId id) const { return clips[static_cast<std::size_t>(id)]; }
};

// Reads one sound file. A missing file leaves the clip empty and says nothing; a file that is
// there but cannot be used leaves it empty with one line to err. Setting stop, from another
// thread, ends the reading early, silently.
void loadSoundFile(const std::string& path, const SoundShape& shape, SoundClip& clip,
                   std::ostream& err, const std::atomic<bool>* stop = nullptr);

// Loads every sound from folder; what is missing or broken stays silent.
void loadSoundBank(const std::string& folder, SoundBank& bank, std::ostream& err);

// The same in two parts: the effects, quick to load, and the ambient loop, which can take a
// second or two to convert and so may load while the game already plays.
void loadSoundEffects(const std::string& folder, SoundBank& bank, std::ostream& err);
void loadSoundLoop(const std::string& folder, SoundClip& loop, std::ostream& err,
                   const std::atomic<bool>* stop = nullptr);

} // namespace zelvo
