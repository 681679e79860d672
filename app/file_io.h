// The few file-system calls the settings file needs, each as the game wants it: reading a small
// regular file without blocking on anything else, making private folders, following links, and
// replacing a file atomically under a lock. The only file with the system's own calls in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zelvo {

using FilePath = std::array<char, 4096>;

// Where this user's settings go by the system's rules, as findSettingsLocation takes them: the
// configuration home and the home it falls back on, UTF-8, null when unset. XDG_CONFIG_HOME
// and HOME on Linux; APPDATA alone on Windows.
struct UserFolders {
    const char* configHome = nullptr;
    const char* home = nullptr;
};
UserFolders userFolders();

// Takes a variable out of the process's environment, so that no library reads it later.
void removeEnvironmentVariable(const char* name);

// True for a path counted from the root: "/..." here, a drive ("C:\...") or a share on Windows.
bool isAbsolutePath(const char* path);

// What the system writes between a folder and a name in it.
char pathSeparator();

enum class ReadStatus { read, missing, unreadable, tooLong };

struct FileRead {
    ReadStatus status = ReadStatus::missing;
    std::size_t length = 0;
    int error = 0; // the system's error number when unreadable
};

// Reads at most `limit` bytes of a regular file; a longer one is tooLong. Never blocks on a pipe
// or device and never reads anything but a regular file. `buffer` holds at least limit + 1.
FileRead readRegularFile(const char* path, std::span<char> buffer, std::size_t limit);

// Makes every missing folder of an absolute path with mode 0700 whatever the umask, as
// "mkdir -p" would. Sets `error` when it fails.
bool makePrivateFolders(const char* path, int& error);

// The path a chain of symbolic links at `path` ends on, which need not exist yet. False, with
// `error` set, on a loop or a path that does not fit.
bool followLinks(const char* path, FilePath& target, int& error);

// Splits a path into its folder and the name in it.
bool splitPath(const char* path, FilePath& folder, FilePath& name);

// True when the file exists and the game may not write it: its permissions say so for this
// user, or it has no write permission for anyone (which even root then respects).
bool isReadOnly(const char* path);

// Removes the temporaries of `name` in the folder that a save cut short left behind (including
// those of older versions of the game), once they are older than `ageSeconds`: a younger one may
// be another game's save in progress.
void removeStaleTemporaries(const char* folder, const char* name, int ageSeconds);

// A folder held open and locked for one save. Every game takes this advisory lock before it reads
// the file to merge into, so the saves of two games take turns instead of undoing each other.
class LockedFolder {
public:
    // Waits while another game holds the lock. A folder whose file system has no locks is
    // still held, unlocked.
    explicit LockedFolder(const char* path);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool held() const { return handle >= 0; }
    int error() const { return failure; }

    // Replaces `name` in the folder with `text`: writes a new temporary file of a name nobody can
    // guess or plant, syncs it, gives it the old file's permissions, renames it over the old one
    // and syncs the folder. On failure the old file stays as it was.
    bool replaceFile(const char* name, std::string_view text);

private:
    std::intptr_t handle = -1;
    int failure = 0;
};

} // namespace zelvo
