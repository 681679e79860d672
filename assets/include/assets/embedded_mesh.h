// A model held inside the program as constant arrays, drawn through a display list.
#pragma once

#include <cstdint>
#include <span>

namespace zelvo {

struct MeshVec3 {
    float x, y, z;
};

struct MeshVec2 {
    float u, v;
};

// One triangle: the vertex, normal and texture-coordinate index of each of its three corners.
template <typename Index>
struct MeshFace {
    Index vertex[3];
    Index normal[3];
    Index texCoord[3];
};

enum class IndexWidth { unsigned8, signed16 };

// Coordinates are centred on the origin with the largest extent exactly 1; normals are unit and
// describe the shape as its list draws it. Exactly one of the two face spans is filled, the one
// of indexWidth.
struct EmbeddedMesh {
    std::span<const MeshVec3> vertices;
    std::span<const MeshVec3> normals;
    std::span<const MeshVec2> texCoords;
    IndexWidth indexWidth;
    std::span<const MeshFace<std::uint8_t>> narrowFaces;
    std::span<const MeshFace<std::int16_t>> wideFaces;
};

// The texts use entry 0 in every corner, the ornament entries 0 to 3: both take their colour from
// the bottom row of whatever texture is bound.
inline constexpr MeshVec2 sharedTexCoords[4] = {
    {0.5f, 0.0f}, {0.805556f, 0.0f}, {0.75f, 0.0f}, {0.861111f, 0.0f}};

// Every texture coordinate is divided by this when the lists are compiled.
inline constexpr double texCoordDivisor = 1.4;

} // namespace zelvo
