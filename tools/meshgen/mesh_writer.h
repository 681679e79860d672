// Writes a generated mesh set as C++ sources: one file per mesh and one for the set.
#pragma once

#include "mesh_builder.h"

#include <string>
#include <vector>

namespace zelvo::meshgen {

// fileStem: e.g. "title_text"; the file is <folder>/<fileStem>.cpp, its objects in namespace
// zelvo::<setNamespace>.
void writeMeshSource(const GeneratedMesh& mesh, const std::string& folder,
                     const std::string& fileStem, const std::string& setNamespace);

// Defines zelvo::<setName> from the meshes of setNamespace, in MeshRole order.
void writeMeshSetSource(const std::vector<GeneratedMesh>& meshes, const std::string& folder,
                        const std::string& setName, const std::string& setNamespace);

} // namespace zelvo::meshgen
