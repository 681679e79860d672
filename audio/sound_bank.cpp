#include "audio/sound_bank.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace zelvo {

namespace {

enum class Presence { missing, present, unreadable };

Presence checkFile(const std::string& path, std::int64_t& size, std::string& why) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Presence::missing;
        }
        why = std::strerror(errno);
        return Presence::unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        return Presence::unreadable;
    }
    size = info.st_size;
    if (size > soundFileLimit) {
        why = "larger than any sound the game plays";
        return Presence::unreadable;
    }
    return Presence::present;
}

bool readBytes(const std::string& path, std::int64_t size, std::vector<std::uint8_t>& bytes,
               std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) {
        why = "read error";
        return false;
    }
    return true;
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
                   std::ostream& err) {
    clip = SoundClip{};
    std::int64_t size = 0;
    std::string why;
    const Presence presence = checkFile(path, size, why);
    if (presence == Presence::missing) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (presence == Presence::present && readBytes(path, size, bytes, why) &&
        decodeSound(bytes, shape, clip, why)) {
        return;
    }
    err << "zelvo3d: sound " << path << " is silent: " << why << "\n";
}

void loadSoundBank(const std::string& folder, SoundBank& bank, std::ostream& err) {
    for (int i = 0; i < soundCount; ++i) {
        const bool isLoop = static_cast<SoundId>(i) == SoundId::ambientLoop;
        const std::string path = findSound(folder, soundFileNames[static_cast<std::size_t>(i)]);
        loadSoundFile(path, isLoop ? loopShape : effectShape,
                      bank.clips[static_cast<std::size_t>(i)], err);
    }
}

} // namespace zelvo
