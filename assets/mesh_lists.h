// The game's fixed models, compiled into display lists once per rendering context.
#pragma once

#include "assets/meshdata/mesh_set.h"

namespace zelvo {

// Display-list numbers of the models.
constexpr unsigned int titleTextList = 12;
constexpr unsigned int keyHelpTextList = 13;
constexpr unsigned int ornamentList = 14;
constexpr unsigned int controlHintTextList = 16;
constexpr unsigned int targetPostList = 18;
constexpr unsigned int newGameTextList = 23;

// Compiles the six mesh lists into the current context; draws nothing.
void compileMeshLists();

// The same from another set of meshes (the finer one, when measuring what the shipped set loses).
void compileMeshListsFrom(const MeshSet& meshes);

} // namespace zelvo
