// The POSIX side of the file layer.
#include "file_io.h"
#include "temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zelvo {

namespace {

// One hop is one readlink, and the last must find something that is not a link. A chain of 39
// links therefore still resolves, while 40, or a loop such as a -> b -> a, ends in ELOOP.
constexpr int linkHopLimit = 40;
constexpr int nameAttempts = 16;

int folderFd(std::intptr_t handle) { return static_cast<int>(handle); }

// A signal can interrupt a call before it moves any data; such a call is simply made again. This
// reads errno, so it must come straight after the call it judges.
bool retried(ssize_t result) { return result < 0 && errno == EINTR; }

// The kernel may take less than it was offered: if 4 of 10 bytes go out, the next pass offers the
// remaining 6. Empty text succeeds without a write.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = write(fd, text.data(), text.size());
        if (retried(put)) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// NAME.<16 hex digits>.tmp from the kernel's random numbers, so nobody can plant a file there.
bool temporaryName(const char* name, FilePath& out) {
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        return false;
    }
    return formatTemporaryName(name, random, out);
}

// A new file of a fresh name in the folder, opened for writing; -1 when none could be made.
int createTemporary(int folder, const char* name, FilePath& temporary) {
    // Only a name that is already taken is worth another draw; any other error would come back, so
    // it ends the loop at once with errno still set for replaceFile.
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        if (!temporaryName(name, temporary)) {
            return -1;
        }
        // O_EXCL makes the call fail if the name exists, even as a dangling link. Mode 0600 keeps
        // the contents private until keepPermissions has copied the old file's mode.
        const int fd = openat(folder, temporary.data(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The new file keeps the old one's permissions and, where the game may set it, its owner. A
// first file is the player's alone, whatever the umask.
void keepPermissions(int folder, const char* name, int fd) {
    struct stat old {};
    if (fstatat(folder, name, &old, 0) != 0) {
        fchmod(fd, 0600);
        return;
    }
    // The mask drops the file-type bits that st_mode also carries: 0100644 becomes 0644.
    fchmod(fd, old.st_mode & 07777);
    if (old.st_uid != geteuid() || old.st_gid != getegid()) {
        // Giving a file away usually needs privileges. A refusal is ignored, so the save goes on
        // and the file belongs to the current user.
        [[maybe_unused]] const int ignored = fchown(fd, old.st_uid, old.st_gid);
    }
}

} // namespace

// The pointers lead into the environment itself, so copy the text before anything changes or
// removes these variables.
UserFolders userFolders() { return {std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")}; }

void removeEnvironmentVariable(const char* name) { unsetenv(name); }

bool isAbsolutePath(const char* path) { return path != nullptr && path[0] == '/'; }

char pathSeparator() { return '/'; }

FileRead readRegularFile(const char* path, std::span<char> buffer, std::size_t limit) {
    FileRead result;
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before the type check
    // below could turn it down.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::missing : ReadStatus::unreadable;
        result.error = errno;
        return result;
    }
    struct stat info {};
    result.status = ReadStatus::read;
    // The check asks the open descriptor, not the path, so the file examined is the one read even
    // if the path is replaced meanwhile.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::unreadable;
        result.error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    }
    // The one byte beyond the limit tells a full file from one too long. With limit 100, a file of
    // 250 bytes stops at length 101 and becomes tooLong, while one of exactly 100 is read.
    const std::size_t wanted = std::min(buffer.size(), limit + 1);
    while (result.status == ReadStatus::read && result.length < wanted) {
        const ssize_t got = read(fd, buffer.data() + result.length, wanted - result.length);
        if (retried(got)) {
            continue;
        }
        if (got < 0) {
            result.status = ReadStatus::unreadable;
            result.error = errno;
        } else if (got == 0) {
            break;
        }
        result.length += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    close(fd);
    if (result.status == ReadStatus::read && result.length > limit) {
        result.status = ReadStatus::tooLong;
    }
    return result;
}

bool makePrivateFolders(const char* folder, int& error) {
    FilePath path{};
    const std::size_t length = std::strlen(folder);
    if (length >= path.size()) {
        error = ENAMETOOLONG;
        return false;
    }
    std::memcpy(path.data(), folder, length);
    // Cuts the path at each slash and makes the folder so far, parents first: "/a/b" gives "/a" at
    // i = 2 and "/a/b" at i = 4, where the terminator counts as the last cut. Starting at 1 skips
    // the root.
    for (std::size_t i = 1; i <= length; ++i) {
        if (path[i] != '/' && path[i] != '\0') {
            continue;
        }
        const char kept = path[i];
        path[i] = '\0';
        if (mkdir(path.data(), 0700) == 0) {
            chmod(path.data(), 0700); // the umask may have taken bits mkdir was given
        } else if (errno != EEXIST) {
            error = errno;
            return false;
        }
        path[i] = kept;
    }
    struct stat info {};
    // EEXIST above is also what mkdir says about a plain file of that name, so the finished path
    // has to prove itself a folder.
    if (stat(folder, &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = ENOTDIR;
        return false;
    }
    return true;
}

bool followLinks(const char* path, FilePath& target, int& error) {
    const std::size_t length = std::strlen(path);
    if (length >= target.size()) {
        error = ENAMETOOLONG;
        return false;
    }
    std::memcpy(target.data(), path, length + 1);
    for (int hop = 0; hop < linkHopLimit; ++hop) {
        FilePath link{};
        // readlink writes no terminator, so one byte is held back for it. A result that fills the
        // rest may have been cut short and is refused below.
        const ssize_t got = readlink(target.data(), link.data(), link.size() - 1);
        if (got < 0) {
            return true; // not a link (or not there): this is the file
        }
        if (static_cast<std::size_t>(got) >= link.size() - 1) {
            error = ENAMETOOLONG;
            return false;
        }
        link[static_cast<std::size_t>(got)] = '\0';
        FilePath folder{};
        FilePath name{};
        // A relative link counts from the folder it lies in, not from the current one:
        // "/home/a/conf" pointing to "../b/conf" becomes "/home/a/../b/conf". An absolute link
        // replaces the path outright.
        if (link[0] == '/' || !splitPath(target.data(), folder, name)) {
            target = link;
            continue;
        }
        const int joined =
            std::snprintf(target.data(), target.size(), "%s/%s", folder.data(), link.data());
        if (joined <= 0 || static_cast<std::size_t>(joined) >= target.size()) {
            error = ENAMETOOLONG;
            return false;
        }
    }
    error = ELOOP;
    return false;
}

bool splitPath(const char* path, FilePath& folder, FilePath& name) {
    const std::string_view whole(path);
    const std::size_t slash = whole.rfind('/');
    const std::string_view folderPart =
        slash == std::string_view::npos ? "." : (slash == 0 ? "/" : whole.substr(0, slash));
    const std::string_view namePart =
        slash == std::string_view::npos ? whole : whole.substr(slash + 1);
    // "/a/b" splits into "/a" and "b", "/b" into "/" and "b", and a bare "b" into "." and "b";
    // "a/" has no name and fails. Equal sizes are refused too, because the terminator needs a
    // place. On failure neither output is touched.
    if (namePart.empty() || folderPart.size() >= folder.size() || namePart.size() >= name.size()) {
        return false;
    }
    *std::copy(folderPart.begin(), folderPart.end(), folder.begin()) = '\0';
    *std::copy(namePart.begin(), namePart.end(), name.begin()) = '\0';
    return true;
}

bool isReadOnly(const char* path) {
    struct stat info {};
    if (stat(path, &info) != 0) {
        return false;
    }
    // Root passes the access test whatever the mode, hence the separate look at the write bits.
    // AT_EACCESS asks for the effective user, the one a save would run as.
    return (info.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0;
}

void removeStaleTemporaries(const char* folder, const char* name, int ageSeconds) {
    DIR* dir = opendir(folder);
    if (dir == nullptr) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        struct stat info {};
        // The entry itself is examined, not what it points to, so a symbolic link never passes the
        // regular-file test below and stays.
        if (!isTemporaryOf(entry->d_name, name) ||
            fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        // A modification time in the future gives a negative age, which keeps the file.
        if (S_ISREG(info.st_mode) && now - info.st_mtime > ageSeconds) {
            unlinkat(dirfd(dir), entry->d_name, 0);
        }
    }
    closedir(dir);
}

LockedFolder::LockedFolder(const char* path) {
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        failure = errno;
        return;
    }
    // A file system without locks (some network ones refuse them on a folder) still saves, as
    // the game did before it took turns: the lock is advisory anyway.
    int locked = flock(fd, LOCK_EX);
    while (retried(locked)) {
        locked = flock(fd, LOCK_EX);
    }
    handle = fd;
}

LockedFolder::~LockedFolder() {
    if (held()) {
        close(folderFd(handle)); // closing lets the lock go
    }
}

bool LockedFolder::replaceFile(const char* name, std::string_view text) {
    const int folder = folderFd(handle);
    FilePath temporary{};
    const int fd = held() ? createTemporary(folder, name, temporary) : -1;
    if (fd < 0) {
        // Without a folder, the constructor's error is kept; errno would by now belong to some
        // other call.
        failure = held() ? errno : failure;
        return false;
    }
    keepPermissions(folder, name, fd);
    // The data must be on disk before the rename. Otherwise a crash could leave the real name on a
    // file whose contents never arrived.
    bool done = writeAll(fd, text) && fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write; its own
    // failure also counts, since it can report a late write error.
    done = close(fd) == 0 && done;
    // Both names lie in the same folder, hence on one file system, where a rename is atomic: a
    // reader finds the old file or the new one, never a part.
    done = done && renameat(folder, temporary.data(), folder, name) == 0;
    if (!done) {
        failure = errno;
        unlinkat(folder, temporary.data(), 0);
        return false;
    }
    fsync(folder); // the rename itself reaches the disk
    return true;
}

} // namespace zelvo
