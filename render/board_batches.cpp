#include "render/board_batches.h"

#include "assets/mesh_lists.h"
#include "render/board_shapes.h"
#include "render/closed_meshes.h"
#include "render/landing_guide.h"

#include <GL/gl.h>

#include <algorithm>
#include <span>

namespace zelvo {

namespace {

// Tiles lie side by side in one plane and never cover one another's pixels, so their order
// among themselves is free.
bool mayTie(const BoardDraw& before, const BoardDraw& draw) {
    return before.shape != BoardShape::Tile || draw.shape != BoardShape::Tile;
}

// How much later than a draw it may tie with, from an earlier cell or its own, a draw's round
// must be.
int roundsAfter(const BoardDraw& before, const BoardDraw& draw) {
    if (before.shape != draw.shape) {
        return before.shape < draw.shape ? 0 : 1;
    }
    return before.texture == draw.texture ? 0 : 1;
}

struct Cells {
    std::array<CellIndex, 4> cells{};
    std::size_t count = 0;
    void add(CellIndex c) { cells[count++] = c; }
};

// The cells of one earlier row next to column: left of it, above it, right of it.
void addRow(Cells& cells, CellIndex above, int column) {
    if (above < 1) {
        return;
    }
    if (column > 1) {
        cells.add(above - 1);
    }
    cells.add(above);
    if (column < boardColumns) {
        cells.add(above + 1);
    }
}

// The round after every draw before it that it may tie with.
std::uint16_t roundOf(const BoardBatches& batches, CellIndex c, const BoardDraw& draw) {
    int round = 0;
    const auto consider = [&](CellIndex n, bool tiltedOnly) {
        const CellDraws kept = batches.cellDraws[static_cast<std::size_t>(n)];
        for (std::size_t i = kept.first; i < kept.first + kept.count; ++i) {
            const BoardDraw& before = batches.draws[i];
            if ((!tiltedOnly || before.shape == BoardShape::TiltedCube) && mayTie(before, draw)) {
                round = std::max(round, before.round + roundsAfter(before, draw));
            }
        }
    };
    const int column = (c - 1) % boardColumns + 1;
    Cells nearby;
    nearby.add(c);
    if (column > 1) {
        nearby.add(c - 1);
    }
    for (std::size_t i = 0; i < nearby.count; ++i) {
        consider(nearby.cells[i], false);
    }
    Cells behind;
    addRow(behind, c - boardColumns, column);
    for (std::size_t i = 0; i < behind.count; ++i) {
        consider(behind.cells[i], false);
    }
    Cells twoBehind;
    addRow(twoBehind, c - 2 * boardColumns, column);
    for (std::size_t i = 0; i < twoBehind.count; ++i) {
        consider(twoBehind.cells[i], true);
    }
    return static_cast<std::uint16_t>(round);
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

// The post is centred on the cell by its own mesh. Pushed, so no rounding of a translation
// back carries over to the draws after it.
void emitPost(const BoardDraw& draw) {
    glPushMatrix();
    glTranslatef(draw.x, draw.y, draw.z);
    glCallList(targetPostList);
    glPopMatrix();
}

void emit(const BoardDraw& draw) {
    switch (draw.shape) {
    case BoardShape::Tile:
        emitQuads(floorTile, draw);
        break;
    case BoardShape::TiltedCube:
        emitQuads(tiltedCubeFaces, draw);
        break;
    case BoardShape::Cube:
        emitQuads(cubeFaces, draw);
        break;
    case BoardShape::TargetPost:
        emitPost(draw);
        break;
    }
}

// Every quad of the board faces up for the lights; a tilted cube's normal tilts with it.
void beginGroup(const BoardDraw& draw, bool tintRings) {
    if (tintRings && draw.shape == BoardShape::TiltedCube) {
        tintRingBlocks(true);
    }
    if (draw.shape == BoardShape::TargetPost) {
        beginClosedMeshes();
        return;
    }
    const Normal normal = draw.shape == BoardShape::TiltedCube ? tiltedUpNormal : upNormal;
    glBegin(GL_QUADS);
    glNormal3f(normal.x, normal.y, normal.z);
}

void endGroup(const BoardDraw& draw, bool tintRings) {
    if (draw.shape == BoardShape::TargetPost) {
        endClosedMeshes();
    } else {
        glEnd();
    }
    if (tintRings && draw.shape == BoardShape::TiltedCube) {
        tintRingBlocks(false);
    }
}

// Draws sort by round, then shape, then picture, then the order they were kept in.
constexpr int indexBits = 12;
static_assert(largestBoardDraws < (std::size_t{1} << indexBits));
constexpr int textureShift = indexBits;
constexpr int shapeShift = textureShift + 32;
constexpr int roundShift = shapeShift + 2;
constexpr std::uint64_t indexMask = (std::uint64_t{1} << indexBits) - 1;

std::uint64_t sortKey(const BoardDraw& draw, std::size_t index) {
    return std::uint64_t{draw.round} << roundShift |
           std::uint64_t{static_cast<std::uint8_t>(draw.shape)} << shapeShift |
           std::uint64_t{draw.texture} << textureShift | index;
}

bool sameGroup(const BoardDraw& a, const BoardDraw& b) {
    return a.round == b.round && a.shape == b.shape && a.texture == b.texture;
}

} // namespace

void clearBoardBatches(BoardBatches& batches) {
    batches.count = 0;
    batches.cellDraws.fill({});
}

void addBoardDraw(BoardBatches& batches, CellIndex c, BoardDraw draw) {
    if (batches.count >= batches.draws.size() || c < 1 || c > boardCells) {
        return;
    }
    draw.round = roundOf(batches, c, draw);
    CellDraws& kept = batches.cellDraws[static_cast<std::size_t>(c)];
    if (kept.count == 0) {
        kept.first = static_cast<std::uint16_t>(batches.count);
    }
    ++kept.count;
    batches.draws[batches.count++] = draw;
}

void recordBoardBatches(BoardBatches& batches, bool tintRings) {
    const std::span<std::uint64_t> order(batches.order.data(), batches.count);
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = sortKey(batches.draws[i], i);
    }
    std::sort(order.begin(), order.end());
    const BoardDraw* group = nullptr;
    for (const std::uint64_t key : order) {
        const BoardDraw& draw = batches.draws[key & indexMask];
        if (group == nullptr || !sameGroup(*group, draw)) {
            if (group != nullptr) {
                endGroup(*group, tintRings);
            }
            if (group == nullptr || group->texture != draw.texture) {
                glBindTexture(GL_TEXTURE_2D, draw.texture);
            }
            beginGroup(draw, tintRings);
            group = &draw;
        }
        emit(draw);
    }
    if (group != nullptr) {
        endGroup(*group, tintRings);
    }
}

} // namespace zelvo
