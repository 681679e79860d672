// Opening picture files without waiting on anything: a named pipe, a device or a folder where a
// picture should be is no picture, and opening it must neither block nor read from it.
#pragma once

#include <cstdint>

namespace zelvo {

struct PictureFile {
    int fd = -1; // open for reading, or -1
    std::uint64_t size = 0;
};

// True when something at path can be opened for reading; it is opened without blocking and
// closed again at once, and only a regular file counts.
bool pictureFileExists(const char* path);

// The regular file at path, open for reading; fd -1 for anything else or when it cannot be
// opened.
PictureFile openRegularPicture(const char* path);

void closePicture(PictureFile& file);

} // namespace zelvo
