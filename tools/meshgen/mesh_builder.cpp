/*
 * Gathers a mesh in display space and converts it to the stored form. Callers first ask vertex,
 * normal and texCoord for indices, where equal values share one, then pass these as corners to
 * triangle, which settles the winding. finish leaves the builder unchanged and copies its tables
 * into a GeneratedMesh, undoing the list's factors, centring and scaling.
 */
#include "mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zelvo::meshgen {

Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A zero vector has no direction, so it throws instead of letting NaN into the table of normals.
Vec3 normalised(Vec3 v) {
    const double length = std::sqrt(dot(v, v));
    if (length == 0.0) {
        throw std::runtime_error("zero-length normal");
    }
    return {v.x / length, v.y / length, v.z / length};
}

namespace {

template <typename Key, typename Value>
int indexOf(std::map<Key, int>& index, std::vector<Value>& values, const Key& key,
            const Value& value) {
    // The new index is the size before the push, so the third distinct value gets 2, and asking
    // for it again returns 2. Values must match exactly: two that differ in the last bit get
    // separate entries.
    const auto [at, added] = index.try_emplace(key, static_cast<int>(values.size()));
    if (added) {
        values.push_back(value);
    }
    return at->second;
}

} // namespace

int MeshBuilder::vertex(Vec3 p) {
    return indexOf(positionIndex, positions, std::array<double, 3>{p.x, p.y, p.z}, p);
}

int MeshBuilder::normal(Vec3 direction) {
    // The key is made after normalising, so (0,0,2) and (0,0,5) share one entry.
    const Vec3 n = normalised(direction);
    return indexOf(directionIndex, directions, std::array<double, 3>{n.x, n.y, n.z}, n);
}

int MeshBuilder::texCoord(Vec2 uv) {
    return indexOf(uvIndex, uvs, std::array<double, 2>{uv.x, uv.y}, uv);
}

void MeshBuilder::triangle(Corner a, Corner b, Corner c, Vec3 outward) {
    const Vec3 facing = cross(positions[static_cast<std::size_t>(b.vertex)] -
                                  positions[static_cast<std::size_t>(a.vertex)],
                              positions[static_cast<std::size_t>(c.vertex)] -
                                  positions[static_cast<std::size_t>(a.vertex)]);
    // Only the sign counts, so outward need not be a unit vector. For (0,0,0), (1,0,0), (0,1,0)
    // facing is (0,0,1); with outward (0,0,-1) b and c trade places, taking their normals and
    // texture coordinates along. Zero also covers a triangle that lies edge-on to outward.
    const double side = dot(facing, outward);
    if (side == 0.0) {
        return;
    }
    faces.push_back(side > 0.0 ? std::array<Corner, 3>{a, b, c} : std::array<Corner, 3>{a, c, b});
}

GeneratedMesh MeshBuilder::finish(const std::string& name, Vec3 listFactors, bool ownTexCoords,
                                  bool narrowIndices) const {
    return finish(name, listFactors, ownTexCoords, narrowIndices, 0.0);
}

GeneratedMesh MeshBuilder::finish(const std::string& name, Vec3 listFactors, bool ownTexCoords,
                                  bool narrowIndices, double extent) const {
    GeneratedMesh mesh;
    mesh.name = name;
    mesh.narrowIndices = narrowIndices;
    const double factors[3] = {listFactors.x, listFactors.y, listFactors.z};
    double low[3] = {1e300, 1e300, 1e300};
    double high[3] = {-1e300, -1e300, -1e300};
    for (const Vec3& p : positions) {
        const double stored[3] = {p.x / factors[0], p.y / factors[1], p.z / factors[2]};
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], stored[axis]);
            high[axis] = std::max(high[axis], stored[axis]);
        }
    }
    if (extent <= 0.0) {
        extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        // This is the mapping applied to the vertices below, so both must change together. With x
        // from 0 to 10, factor 2 and extent 5, the stored span is 0..5, the scale 0.1 and the
        // offset -0.5, so 10 becomes 0.5.
        mesh.storedScale[a] = 1.0 / (factors[axis] * extent);
        mesh.storedOffset[a] = -0.5 * (low[axis] + high[axis]) / extent;
    }
    for (const Vec3& p : positions) {
        const double display[3] = {p.x, p.y, p.z};
        std::array<float, 3> stored{};
        for (int axis = 0; axis < 3; ++axis) {
            const double centre = 0.5 * (low[axis] + high[axis]);
            stored[static_cast<std::size_t>(axis)] =
                static_cast<float>((display[axis] / factors[axis] - centre) / extent);
        }
        mesh.vertices.push_back(stored);
    }
    for (const Vec3& n : directions) {
        mesh.normals.push_back(
            {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)});
    }
    if (ownTexCoords) {
        for (const Vec2& uv : uvs) {
            mesh.texCoords.push_back({static_cast<float>(uv.x), static_cast<float>(uv.y)});
        }
    }
    for (const auto& face : faces) {
        mesh.faces.push_back({face[0].vertex, face[1].vertex, face[2].vertex, face[0].normal,
                              face[1].normal, face[2].normal, face[0].texCoord, face[1].texCoord,
                              face[2].texCoord});
    }
    // These are highest indices, so a table may hold one entry more: 256 or 32768. Without its own
    // coordinates the mesh's count is taken as 4, which fits either width.
    const std::size_t limit = narrowIndices ? 255 : 32767;
    const std::size_t texCount = ownTexCoords ? mesh.texCoords.size() : 4;
    if (mesh.vertices.size() > limit + 1 || mesh.normals.size() > limit + 1 ||
        texCount > limit + 1) {
        throw std::runtime_error(name + ": too many entries for its index width");
    }
    return mesh;
}

} // namespace zelvo::meshgen
