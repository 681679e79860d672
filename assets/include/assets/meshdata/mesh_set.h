// The models as one set. The build generates two sets from the same tables: the shipped one
// and one tessellated four times finer, which exists only to measure what the coarser one loses.
#pragma once

#include "assets/embedded_mesh.h"

#include <array>

namespace zelvo {

// The English panels say what the three Russian ones before them say, in the same letters.
enum class MeshRole {
    titleText,
    keyHelpText,
    ornament,
    targetPost,
    newGameText,
    controlHintText,
    englishKeyHelpText,
    englishNewGameText,
    englishControlHintText,
};
constexpr int meshRoleCount = 9;

struct MeshSet {
    std::array<const EmbeddedMesh*, meshRoleCount> meshes; // indexed by MeshRole
    const EmbeddedMesh& operator[](MeshRole role) const { return *meshes[static_cast<int>(role)]; }
};

extern const MeshSet shippedMeshes; // library zelvo_meshdata
extern const MeshSet fineMeshes;    // library zelvo_meshdata_fine, for comparisons only

} // namespace zelvo
