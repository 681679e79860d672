#include "shape_lists.h"

#include "assets/list_numbers.h"
#include "board_shapes.h"
#include "surface_textures.h"
#include "textured_quads.h"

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

constexpr std::array<Quad, 2> slabTopAndBottom{{slabFace(0.0f), slabFace(slabBottom)}};

constexpr std::array<Quad, 4> slabSides{{
    {{{0.0f, 0.0f, -slabHalf, slabBottom, slabHalf},
      {10.0f, 0.0f, -slabHalf, slabBottom, -slabHalf},
      {10.0f, 1.0f, -slabHalf, 0.0f, -slabHalf},
      {0.0f, 1.0f, -slabHalf, 0.0f, slabHalf}}},
    {{{0.0f, 0.0f, slabHalf, slabBottom, slabHalf},
      {10.0f, 0.0f, slabHalf, slabBottom, -slabHalf},
      {10.0f, 1.0f, slabHalf, 0.0f, -slabHalf},
      {0.0f, 1.0f, slabHalf, 0.0f, slabHalf}}},
    {{{0.0f, 0.0f, -slabHalf, slabBottom, -slabHalf},
      {1.0f, 0.0f, -slabHalf, 0.0f, -slabHalf},
      {1.0f, 10.0f, slabHalf, 0.0f, -slabHalf},
      {0.0f, 10.0f, slabHalf, slabBottom, -slabHalf}}},
    {{{0.0f, 0.0f, -slabHalf, slabBottom, slabHalf},
      {1.0f, 0.0f, -slabHalf, 0.0f, slabHalf},
      {1.0f, 10.0f, slabHalf, 0.0f, slabHalf},
      {0.0f, 10.0f, slabHalf, slabBottom, slabHalf}}},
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
    bindSurface(Surface::SlabTop, textureSet, textures);
    drawQuads(upNormal, slabTopAndBottom);
    bindSurface(Surface::SlabSide, textureSet, textures);
    drawQuads(upNormal, slabSides);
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
