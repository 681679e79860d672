// The game's fixed models, compiled into display lists once per rendering context.
#pragma once

#include "assets/list_numbers.h"
#include "assets/meshdata/mesh_set.h"

namespace zelvo {

// Compiles the mesh lists into the current context; draws nothing.
void compileMeshLists();

// The same from another set of meshes (the finer one, when measuring what the shipped set loses).
void compileMeshListsFrom(const MeshSet& meshes);

} // namespace zelvo
