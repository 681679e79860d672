// Each model becomes one display list, its vertices scaled and shifted on the way, so that a
// frame replays it with a single call.
#include "mesh_lists.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

// coordinate' = coordinate * factor + offset, or coordinate / factor when divides is set.
struct AxisTransform {
    double factor;
    double offset;
    bool divides;
};

struct MeshListEntry {
    unsigned int list;
    MeshRole mesh;
    AxisTransform x, y, z;
};

constexpr AxisTransform keep{1.0, 0.0, false};
constexpr AxisTransform shrink{1.4, 0.0, true};

// In the order in which the lists are compiled.
constexpr MeshListEntry meshListEntries[] = {
    {titleTextList, MeshRole::titleText, {1.5, 0.0, false}, {2.2, 0.2, false}, {4.5, 0.0, false}},
    {keyHelpTextList, MeshRole::keyHelpText, keep, keep, {0.5, 0.0, false}},
    {ornamentList, MeshRole::ornament, keep, keep, keep},
    {targetPostList, MeshRole::targetPost, {1.4, 0.5, false}, {5.0, 1.6, false}, {1.4, 0.5, false}},
    {newGameTextList, MeshRole::newGameText, shrink, shrink, shrink},
    {controlHintTextList,
     MeshRole::controlHintText,
     {1.1, 0.5, false},
     {1.6, 1.4, false},
     {1.1, 0.5, false}},
};

// In double, rounded to float once.
float transformed(float value, const AxisTransform& t) {
    const double v = static_cast<double>(value);
    return static_cast<float>(t.divides ? v / t.factor : v * t.factor + t.offset);
}

template <typename Index>
void emitFaces(const EmbeddedMesh& mesh, std::span<const MeshFace<Index>> faces,
               const MeshListEntry& entry) {
    for (const MeshFace<Index>& face : faces) {
        for (int corner = 0; corner < 3; ++corner) {
            const MeshVec3& n = mesh.normals[static_cast<std::size_t>(face.normal[corner])];
            const MeshVec2& t = mesh.texCoords[static_cast<std::size_t>(face.texCoord[corner])];
            const MeshVec3& v = mesh.vertices[static_cast<std::size_t>(face.vertex[corner])];
            glNormal3f(n.x, n.y, n.z); // as stored: the normals already describe the drawn shape
            glTexCoord2f(static_cast<float>(static_cast<double>(t.u) / texCoordDivisor),
                         static_cast<float>(static_cast<double>(t.v) / texCoordDivisor));
            glVertex3f(transformed(v.x, entry.x), transformed(v.y, entry.y),
                       transformed(v.z, entry.z));
        }
    }
}

void compileMeshList(const MeshListEntry& entry, const EmbeddedMesh& mesh) {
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
    for (const MeshListEntry& entry : meshListEntries) {
        compileMeshList(entry, meshes[entry.mesh]);
    }
}

void compileMeshLists() { compileMeshListsFrom(shippedMeshes); }

} // namespace zelvo
