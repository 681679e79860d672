// The 24 pictures of the two folders, uploaded as texture objects once per rendering context.
#pragma once

#include "assets/bmp_decoder.h"

#include <array>

namespace zelvo {

using TextureName = unsigned int; // an OpenGL texture object name; 0 means none

// texA[1..13] from "picture" (13 is picture/1.bmp again), texB[1..12] from "picture1".
// Entry 0 of each is unused so that the picture number indexes the table.
extern std::array<TextureName, 14> texA;
extern std::array<TextureName, 13> texB;

// The decoded picture at path, or nothing: silently when there is no regular file to open (a
// missing file, a folder, a named pipe, a device), with the decoder's message when it opens but
// cannot be decoded or is larger than the limits allow.
RgbImagePtr loadBitmapIfPresent(const char* path, Host& host, BmpLimits limits = {});

// The largest picture a texture of the current context can hold, within the decoder's limits.
BmpLimits textureLimits();

// Runs the 25 loads in their fixed order, each picture within textureLimits(); true if at
// least one of them succeeded.
bool loadTextures(Host& host);

} // namespace zelvo
