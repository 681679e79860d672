// The settings file on disk: where it lives, reading it without trusting it, and replacing it
// whole. Fixed buffers only, since an option may change in the middle of play.
#include "app/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelvo {

namespace {

constexpr const char* appFolder = "zelvo3d";
constexpr const char* fileName = "settings.ini";

bool isUsable(const char* path) { return path != nullptr && path[0] == '/'; }

bool joinPath(std::array<char, 4096>& out, const char* first, const char* second) {
    const int length = std::snprintf(out.data(), out.size(), "%s/%s", first, second);
    return length > 0 && static_cast<std::size_t>(length) < out.size();
}

// Makes every missing folder of an absolute path, the way "mkdir -p" does.
bool makeFolders(const std::array<char, 4096>& folder) {
    std::array<char, 4096> path = folder;
    for (std::size_t i = 1; i < path.size() && path[i] != '\0'; ++i) {
        if (path[i] != '/') {
            continue;
        }
        path[i] = '\0';
        if (mkdir(path.data(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        path[i] = '/';
    }
    return mkdir(path.data(), 0700) == 0 || errno == EEXIST;
}

// Reads at most the limit plus one byte, so an over-long file shows as such. Never blocks on a
// pipe or device and never reads anything but a regular file.
enum class ReadResult { read, missing, failed, tooLong };

ReadResult readSettingsFile(const char* path, std::span<char> buffer, std::size_t& length) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? ReadResult::missing : ReadResult::failed;
    }
    struct stat info {};
    ReadResult result = ReadResult::read;
    length = 0;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = ReadResult::failed;
    }
    while (result == ReadResult::read && length < buffer.size()) {
        const ssize_t got = read(fd, buffer.data() + length, buffer.size() - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result = ReadResult::failed;
        } else if (got == 0) {
            break;
        }
        length += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    close(fd);
    if (result == ReadResult::read && length > settingsFileLimit) {
        result = ReadResult::tooLong;
    }
    return result;
}

bool writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t put = write(fd, data, length);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        data += put;
        length -= static_cast<std::size_t>(put);
    }
    return true;
}

bool writeTemporary(const char* path, const char* text, std::size_t length) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, text, length) && fsync(fd) == 0;
    return close(fd) == 0 && written;
}

bool replaceFile(const SettingsLocation& location, const char* text, std::size_t length) {
    std::array<char, 4096> temporary{};
    const int size = std::snprintf(temporary.data(), temporary.size(), "%s.%ld.tmp",
                                   location.file.data(), static_cast<long>(getpid()));
    if (size <= 0 || static_cast<std::size_t>(size) >= temporary.size()) {
        return false;
    }
    if (!writeTemporary(temporary.data(), text, length)) {
        unlink(temporary.data());
        return false;
    }
    if (rename(temporary.data(), location.file.data()) != 0) {
        unlink(temporary.data());
        return false;
    }
    return true;
}

} // namespace

SettingsLocation findSettingsLocation(const char* xdgConfigHome, const char* home) {
    SettingsLocation location;
    bool joined = false;
    if (isUsable(xdgConfigHome)) {
        joined = joinPath(location.folder, xdgConfigHome, appFolder);
    } else if (isUsable(home)) {
        std::array<char, 4096> config{};
        joined = joinPath(config, home, ".config") &&
                 joinPath(location.folder, config.data(), appFolder);
    }
    location.known = joined && joinPath(location.file, location.folder.data(), fileName);
    return location;
}

SettingsLocation settingsLocationFromEnvironment() {
    return findSettingsLocation(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

Settings loadSettings(const SettingsLocation& location) {
    if (!location.known) {
        return Settings{};
    }
    static std::array<char, settingsFileLimit + 1> buffer;
    std::size_t length = 0;
    const ReadResult read = readSettingsFile(location.file.data(), buffer, length);
    if (read == ReadResult::missing) {
        return Settings{};
    }
    if (read != ReadResult::read) {
        std::fprintf(stderr, "zelvo3d: %s: %s; using the default settings\n", location.file.data(),
                     read == ReadResult::tooLong ? "too large to be a settings file"
                                                 : "cannot be read");
        return Settings{};
    }
    const SettingsParse parse = parseSettings({buffer.data(), length});
    if (parse.rejectedLines > 0) {
        std::fprintf(stderr,
                     "zelvo3d: %s: %d line(s) not understood, the first on line %d; those options "
                     "keep their defaults\n",
                     location.file.data(), parse.rejectedLines, parse.firstRejectedLine);
    }
    return parse.settings;
}

Settings loadSettings() { return loadSettings(settingsLocationFromEnvironment()); }

bool saveSettings(const Settings& settings, const SettingsLocation& location) {
    std::array<char, 1024> text{};
    const std::size_t length = formatSettings(settings, text);
    const bool saved = location.known && length > 0 && makeFolders(location.folder) &&
                       replaceFile(location, text.data(), length);
    if (!saved) {
        std::fprintf(stderr, "zelvo3d: the settings could not be saved to %s\n",
                     location.known ? location.file.data() : "a settings folder (no HOME)");
    }
    return saved;
}

bool saveSettings(const Settings& settings) {
    return saveSettings(settings, settingsLocationFromEnvironment());
}

} // namespace zelvo
