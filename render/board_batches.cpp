#include "render/board_batches.h"

#include "assets/mesh_lists.h"
#include "render/board_shapes.h"
#include "render/closed_meshes.h"

#include <GL/gl.h>

#include <algorithm>
#include <span>

namespace zelvo {

namespace {

template <std::size_t Capacity>
bool keep(BoardDrawList<Capacity>& list, const BoardDraw& draw) {
    if (list.count >= Capacity) {
        return false;
    }
    list.draws[list.count++] = draw;
    return true;
}

// The cells before c that a cube on c can touch: left, and the three of the row behind.
std::array<CellIndex, 4> earlierNeighbours(CellIndex c) {
    const int column = (c - 1) % boardColumns + 1;
    const bool left = column > 1;
    const bool right = column < boardColumns;
    return {left ? c - 1 : 0, c - boardColumns, left ? c - boardColumns - 1 : 0,
            right ? c - boardColumns + 1 : 0};
}

// Later than any touching cube of another picture before it; with one of its own picture it
// may share the round, since a round keeps the order of the cells within a picture.
std::uint16_t cubeRound(const BoardBatches& batches, CellIndex c, TextureName texture) {
    int round = 0;
    const auto consider = [&](CellIndex n) {
        const CellCubes cubes = batches.cellCubes[static_cast<std::size_t>(n)];
        for (std::size_t i = cubes.first; i < cubes.first + cubes.count; ++i) {
            const BoardDraw& before = batches.cubes.draws[i];
            round = std::max(round, before.round + (before.texture != texture ? 1 : 0));
        }
    };
    for (CellIndex n : earlierNeighbours(c)) {
        if (n >= 1) {
            consider(n);
        }
    }
    consider(c);
    return static_cast<std::uint16_t>(round);
}

void keepCube(BoardBatches& batches, CellIndex c, BoardDraw draw) {
    draw.round = cubeRound(batches, c, draw.texture);
    CellCubes& cubes = batches.cellCubes[static_cast<std::size_t>(c)];
    if (cubes.count == 0) {
        cubes.first = static_cast<std::uint16_t>(batches.cubes.count);
    }
    if (keep(batches.cubes, draw)) {
        ++cubes.count;
        batches.lastRound = std::max(batches.lastRound, draw.round);
    }
}

// Inside a glBegin(GL_QUADS): the quads moved to the draw's place.
void emitQuads(std::span<const Quad> quads, const BoardDraw& at) {
    for (const Quad& quad : quads) {
        for (const QuadCorner& c : quad) {
            glTexCoord2f(c.s, c.t);
            glVertex3f(at.x + c.x, at.y + c.y, at.z + c.z);
        }
    }
}

void emitTile(const BoardDraw& draw) { emitQuads(floorTile, draw); }
void emitCube(const BoardDraw& draw) { emitQuads(cubeFaces, draw); }
void emitTiltedCube(const BoardDraw& draw) { emitQuads(tiltedCubeFaces, draw); }

void emitPost(const BoardDraw& draw) {
    glTranslatef(draw.x, draw.y, draw.z);
    glCallList(targetPostList); // the post is centred on the cell by its own mesh
    glTranslatef(-draw.x, -draw.y, -draw.z);
}

struct Step {
    void (*emit)(const BoardDraw&);
    const Normal* normal; // set: quads in one glBegin with this normal; else lists are called
};

// Every quad of the board faces up for the lights; a tilted cube's normal tilts with it.
constexpr Step tileStep{emitTile, &upNormal};
constexpr Step cubeStep{emitCube, &upNormal};
constexpr Step tiltedCubeStep{emitTiltedCube, &tiltedUpNormal};
constexpr Step postStep{emitPost, nullptr};

void emitBatch(std::span<const BoardDraw> draws, TextureName texture, int round, const Step& step) {
    glBindTexture(GL_TEXTURE_2D, texture);
    if (step.normal != nullptr) {
        glBegin(GL_QUADS);
        glNormal3f(step.normal->x, step.normal->y, step.normal->z);
    }
    for (const BoardDraw& draw : draws) {
        if (draw.texture == texture && draw.round == round) {
            step.emit(draw);
        }
    }
    if (step.normal != nullptr) {
        glEnd();
    }
}

// A list's draws come from at most four surfaces, so at most four pictures.
constexpr std::size_t largestPictureCount = 8;

// One bind per picture among the draws of the round, the first seen first.
template <std::size_t Capacity>
void recordRound(const BoardDrawList<Capacity>& list, int round, const Step& step) {
    std::array<TextureName, largestPictureCount> bound{};
    std::size_t boundCount = 0;
    const std::span<const BoardDraw> draws(list.draws.data(), list.count);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const auto seen = std::span(bound.data(), boundCount);
        if (draws[i].round != round ||
            std::find(seen.begin(), seen.end(), draws[i].texture) != seen.end()) {
            continue;
        }
        emitBatch(draws.subspan(i), draws[i].texture, round, step);
        if (boundCount < bound.size()) {
            bound[boundCount++] = draws[i].texture;
        }
    }
}

} // namespace

void clearBoardBatches(BoardBatches& batches) {
    batches.tilesUnderTiltedCubes.count = 0;
    batches.tiltedCubes.count = 0;
    batches.tiles.count = 0;
    batches.cubes.count = 0;
    batches.posts.count = 0;
    batches.cellCubes.fill({});
    batches.lastRound = 0;
}

void addBoardDraw(BoardBatches& batches, CellIndex c, BoardDraw draw) {
    draw.round = 0;
    switch (draw.shape) {
    case BoardShape::TileUnderTiltedCube:
        keep(batches.tilesUnderTiltedCubes, draw);
        break;
    case BoardShape::Tile:
        keep(batches.tiles, draw);
        break;
    case BoardShape::Cube:
        keepCube(batches, c, draw);
        break;
    case BoardShape::TiltedCube:
        keep(batches.tiltedCubes, draw);
        break;
    case BoardShape::TargetPost:
        keep(batches.posts, draw);
        break;
    }
}

void recordBoardBatches(const BoardBatches& batches) {
    recordRound(batches.tilesUnderTiltedCubes, 0, tileStep);
    recordRound(batches.tiltedCubes, 0, tiltedCubeStep);
    recordRound(batches.tiles, 0, tileStep);
    for (int round = 0; round <= batches.lastRound; ++round) {
        recordRound(batches.cubes, round, cubeStep);
    }
    beginClosedMeshes();
    recordRound(batches.posts, 0, postStep);
    endClosedMeshes();
}

} // namespace zelvo
