// Whether a picture is there: a named pipe, a device or a folder where a picture should be is no
// picture, and looking must neither block nor read from it.
#pragma once

namespace zelvo {

// True when a regular file at path can be opened for reading.
bool pictureFileExists(const char* path);

} // namespace zelvo
