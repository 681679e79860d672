/*
 * Opens a path read-only and keeps the descriptor only when fstat finds a regular file; otherwise
 * handle_ ends at -1 with a reason in failure_. readAt then reads at absolute offsets, so it needs
 * an opening that succeeded but no shared file position.
 */
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelvo {

// O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer for ever. It
// changes nothing for a regular file.
RegularFile::RegularFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is not a folder, so nothing can lie there either.
        opening_ = errno == ENOENT || errno == ENOTDIR ? FileOpening::missing : FileOpening::failed;
        failure_ = std::strerror(errno);
        return;
    }
    // Stored before the checks, so that the close() at the end releases it when one fails.
    handle_ = fd;
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        opening_ = FileOpening::failed;
        failure_ = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        opening_ = FileOpening::notRegular;
        failure_ = "not a regular file";
    } else {
        opening_ = FileOpening::opened;
        size_ = static_cast<std::uint64_t>(status.st_size);
        return;
    }
    close();
}

bool RegularFile::readAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = pread(static_cast<int>(handle_), out + done, size - done,
                                  static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before size bytes were read.
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Resetting to -1 makes a second call do nothing.
void RegularFile::close() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
    handle_ = -1;
}

bool somethingAt(const char* path) {
    struct stat info {};
    return lstat(path, &info) == 0 || errno != ENOENT;
}

} // namespace zelvo
