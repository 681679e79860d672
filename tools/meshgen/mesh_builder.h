// Collects a mesh's corners and triangles, shares equal vertices, normals and texture
// coordinates, and normalises the result the way the game stores its models.
#pragma once

#include "assets/mesh_transforms.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace zelvo::meshgen {

struct Vec2 {
    double x = 0, y = 0;
};

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// The scales the game's list of the model draws it at, per axis.
constexpr Vec3 listFactorsOf(MeshRole role) {
    const MeshTransform& t = meshTransform(role);
    return {t.x.scale(), t.y.scale(), t.z.scale()};
}

Vec3 operator-(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
double dot(Vec3 a, Vec3 b);
Vec3 normalised(Vec3 v);

// A triangle corner: indices into the builder's vertex, normal and texture-coordinate tables.
struct Corner {
    int vertex = 0;
    int normal = 0;
    int texCoord = 0;
};

// A finished mesh as it is written out: stored coordinates and unit normals, in float.
struct GeneratedMesh {
    std::string name; // the C++ name of the mesh object, e.g. "titleText"
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<float, 2>> texCoords; // empty: the mesh uses the shared table
    std::vector<std::array<int, 9>> faces;
    bool narrowIndices = false; // 8-bit indices instead of 16-bit
    // stored = display * storedScale + storedOffset, per axis.
    std::array<double, 3> storedScale{};
    std::array<double, 3> storedOffset{};
};

class MeshBuilder {
public:
    // All positions and normals are given as the list draws the model (display space).
    int vertex(Vec3 position);
    int normal(Vec3 direction); // normalised here
    int texCoord(Vec2 uv);
    // Adds a triangle, turned so that it faces along outward (its corners counter-clockwise seen
    // from there). Degenerate triangles are dropped.
    void triangle(Corner a, Corner b, Corner c, Vec3 outward);
    int triangleCount() const { return static_cast<int>(faces.size()); }

    // Undoes the list's per-axis factors, centres the model and scales its largest extent to
    // exactly 1. texCoords empty means the mesh indexes the shared table.
    GeneratedMesh finish(const std::string& name, Vec3 listFactors, bool ownTexCoords,
                         bool narrowIndices) const;
    // The same, but a positive extent becomes 1 instead of the model's own largest stored
    // extent: for a model drawn at another's scale.
    GeneratedMesh finish(const std::string& name, Vec3 listFactors, bool ownTexCoords,
                         bool narrowIndices, double extent) const;

private:
    std::vector<Vec3> positions;
    std::vector<Vec3> directions;
    std::vector<Vec2> uvs;
    std::map<std::array<double, 3>, int> positionIndex;
    std::map<std::array<double, 3>, int> directionIndex;
    std::map<std::array<double, 2>, int> uvIndex;
    std::vector<std::array<Corner, 3>> faces;
};

} // namespace zelvo::meshgen
