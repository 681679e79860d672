// How each model's stored vertices become the display list's: per axis, scaled and shifted on
// the way (coordinate * factor + offset), or divided by the factor. The mesh generator stores
// its models so that these give the shapes the frame lays out; compileMeshLists applies them.
#pragma once

#include "assets/meshdata/mesh_set.h"

#include <array>

namespace zelvo {

struct AxisTransform {
    double factor;
    double offset;
    bool divides;

    // The scale the axis is drawn at.
    constexpr double scale() const { return divides ? 1.0 / factor : factor; }
};

struct MeshTransform {
    AxisTransform x, y, z;
};

constexpr AxisTransform keepAxis{1.0, 0.0, false};
constexpr AxisTransform shrinkAxis{1.4, 0.0, true};

// A translated panel is drawn as its original is.
constexpr MeshTransform keyHelpTransform{keepAxis, keepAxis, {0.5, 0.0, false}};
constexpr MeshTransform newGameTransform{shrinkAxis, shrinkAxis, shrinkAxis};
constexpr MeshTransform controlHintTransform{
    {1.1, 0.5, false}, {1.6, 1.4, false}, {1.1, 0.5, false}};

// Indexed by MeshRole.
constexpr std::array<MeshTransform, meshRoleCount> meshTransforms{{
    {{1.5, 0.0, false}, {2.2, 0.2, false}, {4.5, 0.0, false}}, // titleText
    keyHelpTransform,                                          // keyHelpText
    {keepAxis, keepAxis, keepAxis},                            // ornament
    {{1.4, 0.5, false}, {5.0, 1.6, false}, {1.4, 0.5, false}}, // targetPost
    newGameTransform,                                          // newGameText
    controlHintTransform,                                      // controlHintText
    keyHelpTransform,                                          // englishKeyHelpText
    newGameTransform,                                          // englishNewGameText
    controlHintTransform,                                      // englishControlHintText
}};

constexpr const MeshTransform& meshTransform(MeshRole role) {
    return meshTransforms[static_cast<std::size_t>(role)];
}

} // namespace zelvo
