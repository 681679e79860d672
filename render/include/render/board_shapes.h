// The floor tile and the cubes the board is built from, as corner tables shared by the shape
// lists and the board's grouped draws.
#pragma once

#include "render/textured_quads.h"

#include <array>

namespace zelvo {

// The tile floats 0.1 above the slab so the two never fight over depth.
constexpr std::array<Quad, 1> floorTile{{{{
    {0.0f, 0.0f, 1.0f, 0.1f, 1.0f},
    {1.0f, 0.0f, 1.0f, 0.1f, 0.0f},
    {1.0f, 1.0f, 0.0f, 0.1f, 0.0f},
    {0.0f, 1.0f, 0.0f, 0.1f, 1.0f},
}}}};

// The unit cube without its bottom face, every face mapped once onto the whole picture.
constexpr Quad cubeFace(const std::array<std::array<float, 3>, 4>& v) {
    return {{{0.0f, 0.0f, v[0][0], v[0][1], v[0][2]},
             {1.0f, 0.0f, v[1][0], v[1][1], v[1][2]},
             {1.0f, 1.0f, v[2][0], v[2][1], v[2][2]},
             {0.0f, 1.0f, v[3][0], v[3][1], v[3][2]}}};
}

constexpr std::array<Quad, 5> cubeFaces{{
    cubeFace({{{1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}}}),
    cubeFace({{{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}}),
    cubeFace({{{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}),
    cubeFace({{{0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}}}),
    cubeFace({{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}}),
}};

// A RingBlock leans 45 degrees about the cell's edge line y = 0, z = 0: half sunk in the slab.
constexpr float ringTilt = 45.0f;
constexpr float ringTiltCos = 0.70710678f; // cos and sin of the tilt

// The cube as the tilt leaves it, for drawing without a turned matrix; its normal turns with it.
constexpr Quad tilted(const Quad& face) {
    Quad out = face;
    for (QuadCorner& c : out) {
        const float y = c.y;
        c.y = y * ringTiltCos - c.z * ringTiltCos;
        c.z = y * ringTiltCos + c.z * ringTiltCos;
    }
    return out;
}

constexpr std::array<Quad, 5> tiltedCubeFaces{{tilted(cubeFaces[0]), tilted(cubeFaces[1]),
                                               tilted(cubeFaces[2]), tilted(cubeFaces[3]),
                                               tilted(cubeFaces[4])}};
constexpr Normal tiltedUpNormal{0.0f, ringTiltCos, ringTiltCos};

} // namespace zelvo
