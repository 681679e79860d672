// Drawing the models with their back faces culled.
#pragma once

namespace zelvo {

// Every model of the scene, and the slab, is closed and wound counter-clockwise seen from
// outside, so its back faces never show. Skipping them saves half the model's pixels and ends
// the stripes that the 16-bit depth buffer draws where a thin post's far side comes within one
// depth step of its near side, or the slab's far side meets the edge of its top. Cubes, tiles
// and the flat quads are open shapes and are drawn with culling off.
void beginClosedMeshes();
void endClosedMeshes();

} // namespace zelvo
