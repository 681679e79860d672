#include "audio/sound_bank.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvo {

namespace {

enum class Presence { missing, present, unusable };

// Opened without blocking, so a named pipe where a sound should be is refused, not waited on.
Presence openSound(const std::string& path, int& fd, std::string& why) {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Presence::missing;
        }
        why = std::strerror(errno);
        return Presence::unusable;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else if (info.st_size > soundFileLimit) {
        why = "larger than any sound the game plays";
    } else {
        return Presence::present;
    }
    close(fd);
    fd = -1;
    return Presence::unusable;
}

// The first of the accepted extensions that exists, or the .wav name when none does.
std::string findSound(const std::string& folder, const char* name) {
    for (const char* extension : soundExtensions) {
        const std::string path = folder + "/" + name + extension;
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 || errno != ENOENT) {
            return path;
        }
    }
    return folder + "/" + name + soundExtensions[0];
}

} // namespace

void loadSoundFile(const std::string& path, const SoundShape& shape, SoundClip& clip,
                   std::ostream& err, const std::atomic<bool>* stop) {
    clip = SoundClip{};
    int fd = -1;
    std::string why;
    const Presence presence = openSound(path, fd, why);
    if (presence == Presence::missing) {
        return;
    }
    if (presence == Presence::present) {
        const bool decoded = decodeSoundFile(fd, shape, clip, why, stop);
        close(fd);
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
