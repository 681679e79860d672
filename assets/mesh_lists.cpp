// Each model becomes one display list, its vertices scaled and shifted on the way, so that a
// frame replays it with a single call.
#include "assets/mesh_lists.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

// In double, rounded to float once.
float transformed(float value, const AxisTransform& t) {
    const double v = static_cast<double>(value);
    return static_cast<float>(t.divides ? v / t.factor : v * t.factor + t.offset);
}

template <typename Index>
void emitFaces(const EmbeddedMesh& mesh, std::span<const MeshFace<Index>> faces,
               const MeshEntry& entry) {
    for (const MeshFace<Index>& face : faces) {
        for (int corner = 0; corner < 3; ++corner) {
            const MeshVec3& n = mesh.normals[static_cast<std::size_t>(face.normal[corner])];
            const MeshVec2& t = mesh.texCoords[static_cast<std::size_t>(face.texCoord[corner])];
            const MeshVec3& v = mesh.vertices[static_cast<std::size_t>(face.vertex[corner])];
            glNormal3f(n.x, n.y, n.z); // as stored: the normals already describe the drawn shape
            glTexCoord2f(static_cast<float>(static_cast<double>(t.u) / texCoordDivisor),
                         static_cast<float>(static_cast<double>(t.v) / texCoordDivisor));
            const MeshTransform& move = entry.transform;
            glVertex3f(transformed(v.x, move.x), transformed(v.y, move.y),
                       transformed(v.z, move.z));
        }
    }
}

void compileMeshList(const MeshEntry& entry, const EmbeddedMesh& mesh) {
    glNewList(entry.list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    if (mesh.indexWidth == IndexWidth::unsigned8) {
        emitFaces(mesh, mesh.narrowFaces, entry);
    } else {
        emitFaces(mesh, mesh.wideFaces, entry);
    }
    glEnd();
    glEndList();
}

} // namespace

void compileMeshListsFrom(const MeshSet& meshes) {
    for (const MeshEntry& entry : meshCatalogue) {
        compileMeshList(entry, meshes[entry.role]);
    }
}

void compileMeshLists() { compileMeshListsFrom(shippedMeshes); }

} // namespace zelvo
