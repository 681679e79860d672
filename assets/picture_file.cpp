#include "assets/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvo {

// O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer for ever. It
// changes nothing for a regular file.
PictureFile openRegularPicture(const char* path) {
    PictureFile file;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return file;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return file;
    }
    file.fd = fd;
    file.size = static_cast<std::uint64_t>(status.st_size);
    return file;
}

bool pictureFileExists(const char* path) {
    PictureFile file = openRegularPicture(path);
    const bool exists = file.fd >= 0;
    closePicture(file);
    return exists;
}

void closePicture(PictureFile& file) {
    if (file.fd >= 0) {
        close(file.fd);
    }
    file = PictureFile{};
}

} // namespace zelvo
