// Which picture every surface of the scene shows under each texture variant.
#pragma once

#include "assets/context_resources.h"

namespace zelvo {

enum class Surface {
    SlabTop,
    SlabSide,
    OddTile, // row x column odd
    EvenTile,
    MarkedTile,
    LandedSingle,
    LandedDouble,
    LandedTarget,
    LandedRing,
    FallingPiece,
    DecorText, // title, key help, control hints and the ornament
    Backdrop,
    FlashPlank,
    NewGamePanel,
    NewGameText,
};

// The texture object of a surface for textureSet 1..4: sets 1 and 2 take the "picture" folder,
// 3 and 4 the same image numbers from "picture1". Any other set shows no texture (0).
TextureName surfaceTexture(Surface surface, int textureSet, const ContextResources& textures);

// Binds the surface's texture on GL_TEXTURE_2D; recorded when a list is open.
void bindSurface(Surface surface, int textureSet, const ContextResources& textures);

} // namespace zelvo
