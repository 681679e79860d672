// How each model's stored vertices become the display list's; the transforms stand in the
// mesh catalogue beside each model.
#pragma once

#include "assets/meshdata/mesh_catalogue.h"

namespace zelvo {

constexpr const MeshTransform& meshTransform(MeshRole role) { return meshEntry(role).transform; }

} // namespace zelvo
