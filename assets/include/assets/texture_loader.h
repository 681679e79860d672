// The 24 pictures of the two folders, uploaded as texture objects once per rendering context.
#pragma once

#include "assets/bmp_decoder.h"
#include "assets/context_resources.h"

#include <array>

namespace zelvo {

// The decoded picture at path, or nothing: silently when there is no regular file to open (a
// missing file, a folder, a named pipe, a device), with the decoder's message when it opens but
// cannot be decoded or is larger than the limits allow.
RgbImagePtr loadBitmapIfPresent(const char* path, Host& host, BmpLimits limits = {});

// The largest picture a texture of the current context can hold, within the decoder's limits.
BmpLimits textureLimits();

// Runs the 25 loads in their fixed order, each picture within textureLimits(); true if at
// least one of them succeeded. Each load that succeeds sets its entry of the context's tables;
// the others are left as they are.
bool loadTextures(Host& host, ContextResources& textures);

} // namespace zelvo
