#include "render/shape_lists.h"

#include "assets/list_numbers.h"
#include "render/board_shapes.h"
#include "render/surface_textures.h"
#include "render/textured_quads.h"

#include <GL/gl.h>

#include <array>

namespace zelvo {

namespace {

// The slab reaches 0.4 beyond the cells on every side; its top image repeats ten times each way.
constexpr float slabHalf = 14.4f;
constexpr float slabBottom = -0.6f;

constexpr Quad slabFace(float y) {
    return {{{0.0f, 0.0f, -slabHalf, y, slabHalf},
             {10.0f, 0.0f, -slabHalf, y, -slabHalf},
             {10.0f, 10.0f, slabHalf, y, -slabHalf},
             {0.0f, 10.0f, slabHalf, y, slabHalf}}};
}

// The same quad wound the other way round. Its diagonal stays from the first corner to the
// third, so it is cut into the same two triangles.
constexpr Quad turnedOver(const Quad& q) { return {{q[0], q[3], q[2], q[1]}}; }

// The slab is a closed box wound counter-clockwise seen from outside, so its hidden faces are
// culled; slabFace is wound to face down, which suits the bottom. The faces go in the reverse of
// the order top, bottom, sides, since the slab is drawn under a strict depth test, where the
// first of two tied faces wins (see drawFarScenery): where the top meets a side, the side shows.
constexpr std::array<Quad, 2> slabBottomThenTop{{slabFace(slabBottom), turnedOver(slabFace(0.0f))}};

constexpr std::array<Quad, 4> slabSidesLastFirst{{
    turnedOver({{{0.0f, 0.0f, -slabHalf, slabBottom, slabHalf},
                 {1.0f, 0.0f, -slabHalf, 0.0f, slabHalf},
                 {1.0f, 10.0f, slabHalf, 0.0f, slabHalf},
                 {0.0f, 10.0f, slabHalf, slabBottom, slabHalf}}}),
    {{{0.0f, 0.0f, -slabHalf, slabBottom, -slabHalf},
      {1.0f, 0.0f, -slabHalf, 0.0f, -slabHalf},
      {1.0f, 10.0f, slabHalf, 0.0f, -slabHalf},
      {0.0f, 10.0f, slabHalf, slabBottom, -slabHalf}}},
    {{{0.0f, 0.0f, slabHalf, slabBottom, slabHalf},
      {10.0f, 0.0f, slabHalf, slabBottom, -slabHalf},
      {10.0f, 1.0f, slabHalf, 0.0f, -slabHalf},
      {0.0f, 1.0f, slabHalf, 0.0f, slabHalf}}},
    turnedOver({{{0.0f, 0.0f, -slabHalf, slabBottom, slabHalf},
                 {10.0f, 0.0f, -slabHalf, slabBottom, -slabHalf},
                 {10.0f, 1.0f, -slabHalf, 0.0f, -slabHalf},
                 {0.0f, 1.0f, -slabHalf, 0.0f, slabHalf}}}),
}};

// Six units wide, one high, facing the viewer.
constexpr std::array<Quad, 1> plank{{{{
    {0.0f, 1.0f, 0.0f, 1.0f, 1.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
    {1.0f, 0.0f, 6.0f, 0.0f, 1.0f},
    {1.0f, 1.0f, 6.0f, 1.0f, 1.0f},
}}}};

void recordQuadList(unsigned int list, Normal normal, std::span<const Quad> quads) {
    glNewList(list, GL_COMPILE);
    drawQuads(normal, quads);
    glEndList();
}

} // namespace

void recordSlabList(int textureSet, const ContextResources& textures) {
    glNewList(slabList, GL_COMPILE);
    bindSurface(Surface::SlabSide, textureSet, textures);
    drawQuads(upNormal, slabSidesLastFirst);
    bindSurface(Surface::SlabTop, textureSet, textures);
    drawQuads(upNormal, slabBottomThenTop);
    glEndList();
}

void recordShapeLists() {
    recordQuadList(floorTileList, upNormal, floorTile);
    recordQuadList(cubeList, upNormal, cubeFaces);
    glNewList(tiltedCubeList, GL_COMPILE);
    glRotatef(ringTilt, 1.0f, 0.0f, 0.0f);
    glCallList(cubeList);
    glRotatef(-ringTilt, 1.0f, 0.0f, 0.0f);
    glEndList();
    recordQuadList(plankList, towardsViewerNormal, plank);
}

} // namespace zelvo
