#include "app/pad_mappings.h"

#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvo {

namespace {

constexpr const char* mappingFileVariable = "SDL_GAMECONTROLLERCONFIG_FILE";

std::string mappingFile; // empty when the variable was not set

// Reads at most the limit and one byte more, so a file that grows while it is read is still
// caught.
bool readAll(int fd, std::string& text, std::string& why) {
    text.resize(padMappingFileLimit + 1);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = read(fd, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            why = std::strerror(errno);
            return false;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return true;
}

// Opened without blocking, so a named pipe is refused, not waited on. A missing file, which
// SDL passed over in silence, adds nothing and says nothing.
bool readMappingFile(const std::string& path, std::string& text, std::string& why) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            why = std::strerror(errno);
        }
        return false;
    }
    struct stat info {};
    bool read = false;
    if (fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<std::uint64_t>(info.st_size) > padMappingFileLimit) {
        why = "larger than " + std::to_string(padMappingFileLimit) + " bytes";
    } else {
        read = readAll(fd, text, why);
        if (read && text.size() > padMappingFileLimit) {
            why = "larger than " + std::to_string(padMappingFileLimit) + " bytes";
            read = false;
        }
    }
    close(fd);
    return read;
}

} // namespace

void takePadMappingFile() {
    if (const char* path = std::getenv(mappingFileVariable)) {
        mappingFile = path;
        unsetenv(mappingFileVariable);
    }
}

void addPadMappings(std::ostream& err) {
    if (mappingFile.empty()) {
        return;
    }
    std::string text;
    std::string why;
    if (readMappingFile(mappingFile, text, why)) {
        if (text.empty()) {
            return;
        }
        SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        if (memory != nullptr && SDL_GameControllerAddMappingsFromRW(memory, 1) >= 0) {
            return;
        }
        why = SDL_GetError();
    }
    if (why.empty()) {
        return;
    }
    err << "zelvo3d: controller mappings " << mappingFile << " not read: " << why << "\n";
}

} // namespace zelvo
