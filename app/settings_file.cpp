// The settings file on disk: where it lives, reading it without trusting it, and saving the
// game's changes into it. Fixed buffers only, since an option may change in the middle of play.
#include "app/settings.h"

#include "file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelvo {

namespace {

constexpr const char* appFolder = "zelvo3d";
constexpr const char* fileName = "settings.ini";
// A save takes milliseconds; a temporary this old belongs to a save that was cut short.
constexpr int staleTemporarySeconds = 60;

// The longest path that fits is 4095 characters, since the terminator needs the last byte. A
// longer one is cut short in out and reported as false.
bool joinPath(std::array<char, 4096>& out, const char* first, const char* second) {
    const int length =
        std::snprintf(out.data(), out.size(), "%s%c%s", first, pathSeparator(), second);
    return length > 0 && static_cast<std::size_t>(length) < out.size();
}

// The folder must be built first, because the file's path is made from it. On failure either path
// may be left cut short.
bool placeIn(SettingsLocation& location, const char* configHome) {
    return joinPath(location.folder, configHome, appFolder) &&
           joinPath(location.file, location.folder.data(), fileName);
}

const char* troubleText(LocationTrouble trouble) {
    switch (trouble) {
    case LocationTrouble::none:
        break;
    case LocationTrouble::noHome:
        return "HOME is not set";
    case LocationTrouble::homeNotAbsolute:
        return "HOME is not an absolute path";
    case LocationTrouble::homeTooLong:
        return "HOME is too long for a path";
    }
    return "no settings folder";
}

// Only for a read that failed: a file over the limit gets its own text, and the rest goes by the
// error number.
const char* readProblem(const FileRead& read) {
    return read.status == ReadStatus::tooLong ? "too large to be a settings file"
                                              : std::strerror(read.error);
}

// The file's options; trouble gives the defaults and one line, and marks the file unreadable.
Settings readSettings(const SettingsLocation& where, std::span<char> fileText, bool& unreadable) {
    if (!where.known) {
        return Settings{};
    }
    const FileRead read = readRegularFile(where.file.data(), fileText, settingsFileLimit);
    // No file is the normal state before the first save, so the defaults are given without a
    // message.
    if (read.status == ReadStatus::missing) {
        return Settings{};
    }
    if (read.status != ReadStatus::read) {
        std::fprintf(stderr,
                     "zelvo3d: %s: %s; using the default settings, and the game will not save "
                     "over it\n",
                     where.file.data(), readProblem(read));
        // The flag is only ever set here, never cleared, so the caller must start it as false.
        unreadable = true;
        return Settings{};
    }
    const SettingsParse parse = parseSettings({fileText.data(), read.length});
    if (parse.rejectedLines > 0) {
        std::fprintf(stderr,
                     "zelvo3d: %s: %d line(s) not understood, the first on line %d; those options "
                     "keep their defaults\n",
                     where.file.data(), parse.rejectedLines, parse.firstRejectedLine);
    }
    return parse.settings;
}

} // namespace

SettingsLocation findSettingsLocation(const char* xdgConfigHome, const char* home) {
    SettingsLocation location;
    // If this fails after writing part of a path, the home folder's path replaces it below, or
    // both paths are cleared at the end.
    if (isAbsolutePath(xdgConfigHome) && placeIn(location, xdgConfigHome)) {
        location.known = true;
        return location;
    }
    // A config home that is not an absolute path, or too long to be one, is passed over.
    location.configHomeTooLong = isAbsolutePath(xdgConfigHome);
    std::array<char, 4096> config{};
    if (home == nullptr || home[0] == '\0') {
        location.trouble = LocationTrouble::noHome;
    } else if (!isAbsolutePath(home)) {
        // Each later test runs only when the earlier ones passed, so trouble names the first thing
        // wrong with HOME.
        location.trouble = LocationTrouble::homeNotAbsolute;
    } else if (!joinPath(config, home, ".config") || !placeIn(location, config.data())) {
        location.trouble = LocationTrouble::homeTooLong;
    }
    location.known = location.trouble == LocationTrouble::none;
    // Clears paths that may be cut short, so an unknown location never carries a usable-looking
    // name.
    if (!location.known) {
        location.folder = {};
        location.file = {};
    }
    return location;
}

SettingsLocation settingsLocationFromEnvironment() {
    const UserFolders folders = userFolders();
    return findSettingsLocation(folders.configHome, folders.home);
}

SettingsStore::SettingsStore() : SettingsStore(settingsLocationFromEnvironment()) {}

SettingsStore::SettingsStore(const SettingsLocation& location) : where(location) {}

Settings SettingsStore::load() {
    if (!where.known) {
        return Settings{};
    }
    FilePath target{};
    FilePath folder{};
    FilePath name{};
    int error = 0;
    // Leftovers are removed before the file is read. The age limit spares the temporary of a save
    // that another running game may be making now.
    removeStaleTemporaries(where.folder.data(), fileName, staleTemporarySeconds);
    // The settings file may be a link to a file elsewhere. A save replaces the link's target in
    // the target's own folder, so leftovers are looked for there too. Failure here only skips this
    // cleanup.
    if (followLinks(where.file.data(), target, error) && splitPath(target.data(), folder, name)) {
        removeStaleTemporaries(folder.data(), name.data(), staleTemporarySeconds);
    }
    // Passing saidUnreadable means that a complaint made while loading is not repeated when a
    // later save is refused for the same reason.
    return readSettings(where, text->read, saidUnreadable);
}

// Prints the reason once for each flag and returns false every time, so a caller can return its
// result directly.
bool SettingsStore::refuse(bool& said, const char* why) {
    if (!said) {
        if (where.known) {
            std::fprintf(stderr, "zelvo3d: the settings are not saved to %s: %s\n",
                         where.file.data(), why);
        } else {
            std::fprintf(stderr, "zelvo3d: the settings are not saved: no settings folder (%s)\n",
                         why);
        }
        said = true;
    }
    return false;
}

bool SettingsStore::save(const Settings& settings, OptionSet changed) {
    // With nothing changed the save succeeds without touching the disk.
    if (changed.empty()) {
        return true;
    }
    if (!where.known) {
        std::array<char, 128> why{};
        std::snprintf(why.data(), why.size(), "%s%s",
                      where.configHomeTooLong ? "XDG_CONFIG_HOME is too long for a path and " : "",
                      troubleText(where.trouble));
        // This flag is shared with the folder and lock failures below, so only the first of them
        // is reported.
        return refuse(saidNoFolder, why.data());
    }
    FilePath target{};
    FilePath folder{};
    FilePath name{};
    int error = 0;
    // The order matters: the folders must exist before the links in them are followed, and the
    // target must be known before it is split into folder and name.
    if (!makePrivateFolders(where.folder.data(), error) ||
        !followLinks(where.file.data(), target, error) || !splitPath(target.data(), folder, name)) {
        // splitPath reports no error number, so when it fails error can still be 0, and EINVAL
        // stands in to give a readable message.
        return refuse(saidNoFolder, std::strerror(error != 0 ? error : EINVAL));
    }
    // Taken before the file is read and kept until it is replaced. Otherwise another game using
    // the same lock could save in between, and its change would be lost.
    LockedFolder lock(folder.data());
    if (!lock.held()) {
        return refuse(saidNoFolder, std::strerror(lock.error()));
    }
    const std::size_t length = textToSave(target.data(), settings, changed);
    // No message here, because textToSave has already passed its reason to refuse.
    if (length == 0) {
        return false;
    }
    if (!lock.replaceFile(name.data(), {text->written.data(), length})) {
        // A fresh flag on each call makes refuse print every time, unlike the reasons kept in
        // members.
        bool sayEveryTime = false;
        return refuse(sayEveryTime, std::strerror(lock.error()));
    }
    return true;
}

// Reads the file as it is now and puts what the save writes in text->written; 0 when the file
// is not to be written (said).
std::size_t SettingsStore::textToSave(const char* file, const Settings& settings,
                                      OptionSet changed) {
    // The file is read again at each save, not remembered from load, so edits made while the game
    // runs are kept.
    const FileRead read = readRegularFile(file, text->read, settingsFileLimit);
    if (read.status != ReadStatus::read && read.status != ReadStatus::missing) {
        refuse(saidUnreadable,
               "it cannot be read, and the game does not write over what it cannot read");
        return 0;
    }
    if (isReadOnly(file)) {
        refuse(saidReadOnly, "the file is read-only, so the settings are kept read-only");
        return 0;
    }
    // Where there is no file yet, the whole file holds the defaults but for the changed options:
    // what this run took from elsewhere (--guides) is not the player's to keep.
    const std::size_t readLength =
        read.status == ReadStatus::missing ? formatSettings(Settings{}, text->read) : read.length;
    // The merge reads from one buffer while it writes to the other, so the two must not be the
    // same.
    const std::size_t length =
        mergeSettings({text->read.data(), readLength}, settings, changed, text->written);
    // Zero means the merged text did not fit its buffer. The limit is the one used for reading, so
    // a longer file would be refused at the next start.
    if (length == 0 || length > settingsFileLimit) {
        bool sayEveryTime = false;
        refuse(sayEveryTime, "with the game's changes it would be too large to read back");
        return 0;
    }
    return length;
}

// Reads once without a store: no leftovers are removed, and the unreadable mark is dropped on
// return.
Settings loadSettings(const SettingsLocation& location) {
    bool unreadable = false;
    const auto text = std::make_unique<SettingsText>();
    return readSettings(location, text->read, unreadable);
}

} // namespace zelvo
