/*
 * Loads sounds from a folder into clips, leaving a clip empty when its file is missing or
 * unusable. A name becomes a path by trying extensions, the path is opened and checked for size,
 * and the decoder then fills the clip. Failures are written as a line to the error stream and
 * loading goes on with the next sound. The ambient loop takes its own route, since it has another
 * shape and its decoding can be stopped.
 */
#include "audio/sound_bank.h"

#include "files/regular_file.h"

namespace zelvo {

namespace {

enum class Presence { missing, present, unusable };

// Only a regular file is opened, without blocking, so a named pipe where a sound should be is
// refused, not waited on.
Presence openSound(const std::string& path, RegularFile& file, std::string& why) {
    file = RegularFile(path.c_str());
    if (file.opening() == FileOpening::missing) {
        return Presence::missing;
    }
    if (!file.isOpen()) {
        why = file.failure();
    } else if (file.size() > static_cast<std::uint64_t>(soundFileLimit)) {
        why = "larger than any sound the game plays";
    } else {
        return Presence::present;
    }
    return Presence::unusable;
}

// The first of the accepted extensions that exists, or the .wav name when none does.
std::string findSound(const std::string& folder, const char* name) {
    for (const char* extension : soundExtensions) {
        const std::string path = folder + "/" + name + extension;
        // The first match wins even if it proves unusable: a broken file under an earlier
        // extension is reported, not passed over for a good one under a later extension.
        if (somethingAt(path.c_str())) {
            return path;
        }
    }
    return folder + "/" + name + soundExtensions[0];
}

} // namespace

void loadSoundFile(const std::string& path, const SoundShape& shape, SoundClip& clip,
                   std::ostream& err, const std::atomic<bool>* stop) {
    // Emptied before anything can fail, so an early return never leaves the previous sound in
    // place.
    clip = SoundClip{};
    RegularFile file;
    std::string why;
    const Presence presence = openSound(path, file, why);
    // A missing file is not an error, so nothing is printed.
    if (presence == Presence::missing) {
        return;
    }
    if (presence == Presence::present) {
        const bool decoded = decodeSoundFile(file, shape, clip, why, stop);
        // Once stop is set, a failed decode counts as the requested end and is not reported as a
        // bad file.
        if (decoded || (stop != nullptr && stop->load())) {
            return;
        }
    }
    err << "zelvo3d: sound " << path << " is silent: " << why << "\n";
}

void loadSoundEffects(const std::string& folder, SoundBank& bank, std::ostream& err) {
    for (int i = 0; i < soundCount; ++i) {
        if (static_cast<SoundId>(i) != SoundId::ambientLoop) {
            const std::string path = findSound(folder, soundFileNames[static_cast<std::size_t>(i)]);
            loadSoundFile(path, effectShape, bank.clips[static_cast<std::size_t>(i)], err);
        }
    }
}

void loadSoundLoop(const std::string& folder, SoundClip& loop, std::ostream& err,
                   const std::atomic<bool>* stop) {
    const auto index = static_cast<std::size_t>(SoundId::ambientLoop);
    loadSoundFile(findSound(folder, soundFileNames[index]), loopShape, loop, err, stop);
}

void loadSoundBank(const std::string& folder, SoundBank& bank, std::ostream& err) {
    loadSoundEffects(folder, bank, err);
    loadSoundLoop(folder, bank.clips[static_cast<std::size_t>(SoundId::ambientLoop)], err);
}

} // namespace zelvo
