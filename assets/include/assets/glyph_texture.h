// The glyph atlas as a texture object of the current rendering context.
#pragma once

#include "assets/context_resources.h"

namespace zelvo {

// Makes the texture and uploads the atlas's coverage as alpha; the texture bound before stays
// bound. Returns its name, or 0 when the context cannot hold a texture that large.
TextureName loadGlyphTexture();

} // namespace zelvo
