/*
 * Tests a path by opening it through a temporary RegularFile.
 */
#include "assets/picture_file.h"

#include "files/regular_file.h"

namespace zelvo {

bool pictureFileExists(const char* path) { return RegularFile(path).isOpen(); }

} // namespace zelvo
