// Quads written as tables of corners, each corner's texture coordinate given before its vertex.
#pragma once

#include <array>
#include <span>

namespace zelvo {

struct QuadCorner {
    float s, t;
    float x, y, z;
};

using Quad = std::array<QuadCorner, 4>;

struct Normal {
    float x, y, z;
};

constexpr Normal upNormal{0.0f, 1.0f, 0.0f};
constexpr Normal towardsViewerNormal{0.0f, 0.0f, 1.0f};

// One GL_QUADS batch: the normal once, then every corner in order.
void drawQuads(Normal normal, std::span<const Quad> quads);

} // namespace zelvo
