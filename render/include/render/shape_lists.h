// The ground slab and the small shapes the board and the flash are built from, recorded anew in
// every frame.
#pragma once

#include "assets/context_resources.h"

namespace zelvo {

// Records the slab list for the given texture variant; the list binds its own textures.
void recordSlabList(int textureSet, const ContextResources& textures);

// Records the floor tile, the cube, the tilted cube and the plank. They bind no texture, so each
// shows whatever was bound before it is called. Changes no matrix.
void recordShapeLists();

} // namespace zelvo
