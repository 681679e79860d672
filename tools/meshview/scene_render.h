// Renders a scene with a chosen mesh set in a fresh offscreen context, from a fresh game state,
// so that two sets can be compared picture against picture.
#pragma once

#include "assets/meshdata/mesh_set.h"
#include "mesh_scene.h"

namespace zelvo {

enum class SceneKind {
    placedMeshes, // only the models, where the frame puts them
    fullFrame,    // the game's own frame, after a number of frames
};

// Textures are read from the working directory, as the game does. False if Mesa refuses.
bool renderScene(SceneKind kind, const MeshSet& meshes, int width, int height, int frames,
                 Picture& picture);

// Renders one list alone, face-on (yaw 0) or turned.
bool renderSingleMesh(unsigned int list, float yawDegrees, int width, int height, Picture& picture);

} // namespace zelvo
