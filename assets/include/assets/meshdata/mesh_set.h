// The models as one set. The build generates two sets from the same tables: the shipped one
// and one tessellated four times finer, which exists only to measure what the coarser one loses.
#pragma once

#include "assets/embedded_mesh.h"
#include "assets/meshdata/mesh_catalogue.h"

#include <array>

namespace zelvo {

struct MeshSet {
    std::array<const EmbeddedMesh*, meshRoleCount> meshes; // indexed by MeshRole
    const EmbeddedMesh& operator[](MeshRole role) const { return *meshes[static_cast<int>(role)]; }
};

extern const MeshSet shippedMeshes; // library zelvo_meshdata
extern const MeshSet fineMeshes;    // library zelvo_meshdata_fine, for comparisons only

} // namespace zelvo
