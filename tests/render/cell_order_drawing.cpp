#include "cell_order_drawing.h"

#include "assets/list_numbers.h"

#include <GL/gl.h>

#include <array>
#include <cmath>

namespace zelvo::testkit {

namespace {

struct Corner {
    float s, t, x, y, z;
};
using Face = std::array<Corner, 4>;

// One quad 0.1 above the slab.
constexpr std::array<Face, 1> tile{{{{
    {0, 0, 1, 0.1f, 1},
    {1, 0, 1, 0.1f, 0},
    {1, 1, 0, 0.1f, 0},
    {0, 1, 0, 0.1f, 1},
}}}};

// The unit cube without its bottom: x = 1, x = 0, z = 0, z = 1, top; each face's corners take
// (0, 0), (1, 0), (1, 1), (0, 1) in turn.
constexpr Face cubeFace(std::array<std::array<float, 3>, 4> v) {
    return {{{0, 0, v[0][0], v[0][1], v[0][2]},
             {1, 0, v[1][0], v[1][1], v[1][2]},
             {1, 1, v[2][0], v[2][1], v[2][2]},
             {0, 1, v[3][0], v[3][1], v[3][2]}}};
}
constexpr std::array<Face, 5> cube{{
    cubeFace({{{1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}}}),
    cubeFace({{{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}}),
    cubeFace({{{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}),
    cubeFace({{{0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}}}),
    cubeFace({{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}}),
}};

// The cube turned 45 degrees about the cell's edge line y = 0, z = 0; its up normal turns too.
const float turn = std::sqrt(0.5f); // cosine and sine of 45 degrees
std::array<Face, 5> turnedCube() {
    std::array<Face, 5> turned = cube;
    for (Face& face : turned) {
        for (Corner& c : face) {
            const float y = c.y;
            c.y = y * turn - c.z * turn;
            c.z = y * turn + c.z * turn;
        }
    }
    return turned;
}
const std::array<Face, 5> tiltedCube = turnedCube();

struct Place {
    float x, y, z;
};

// Every quad of the board has the up normal. The corner is added to each vertex rather than
// set with glTranslatef: the matrix product would round the cell's edges differently from cell
// to cell, and those shifts would hide what the order of drawing decides.
template <std::size_t N>
void drawFaces(const std::array<Face, N>& faces, Place at, float normalY, float normalZ) {
    glBegin(GL_QUADS);
    glNormal3f(0, normalY, normalZ);
    for (const Face& face : faces) {
        for (const Corner& c : face) {
            glTexCoord2f(c.s, c.t);
            glVertex3f(at.x + c.x, at.y + c.y, at.z + c.z);
        }
    }
    glEnd();
}

void drawCube(Place at) { drawFaces(cube, at, 1, 0); }

// Image numbers under texture variants 1 and 2; variants 3 and 4 take the same numbers from the
// second folder.
struct Images {
    int set1, set2;
};
constexpr Images oddTile{5, 12};
constexpr Images evenTile{12, 5};
constexpr Images markedTile{6, 6};
constexpr Images landedSingle{10, 8};
constexpr Images landedDouble{3, 9};
constexpr Images landedTarget{5, 7};
constexpr Images landedRing{10, 8};
constexpr Images fallingPiece{3, 9};

void bind(const GameState& state, const ContextResources& textures, Images images) {
    const int set = state.textureSet;
    if (set < 1 || set > 4) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    const auto image = static_cast<std::size_t>(set % 2 == 1 ? images.set1 : images.set2);
    glBindTexture(GL_TEXTURE_2D, set <= 2 ? textures.texA[image] : textures.texB[image]);
}

struct Cell {
    const GameState& state;
    const ContextResources& textures;
    CellIndex c;
    Place corner;

    Place raised(int height) const {
        return {corner.x, corner.y + static_cast<float>(height), corner.z};
    }

    void floorTile(int row, int column) const {
        if (state.board.markLayer[c] == 1) {
            bind(state, textures, markedTile);
        } else {
            bind(state, textures, (row * column) % 2 == 1 ? oddTile : evenTile);
        }
        drawFaces(tile, corner, 1, 0);
    }

    void landedObject() const {
        switch (state.board.landedLayer[c]) {
        case SingleBlock:
            bind(state, textures, landedSingle);
            drawCube(corner);
            break;
        case Target:
            bind(state, textures, landedTarget);
            glPushMatrix();
            glTranslatef(corner.x, corner.y, corner.z);
            glEnable(GL_CULL_FACE); // a closed model, culled as the game culls them all
            glCallList(targetPostList);
            glDisable(GL_CULL_FACE);
            glPopMatrix();
            break;
        case DoubleBlock:
            bind(state, textures, landedDouble);
            drawCube(corner);
            drawCube(raised(1));
            break;
        case RingBlock:
            bind(state, textures, landedRing);
            drawFaces(tiltedCube, corner, turn, turn);
            break;
        default:
            break;
        }
    }

    void fallingBlock() const {
        const int height = state.pieceHeight;
        if (height < 1 || height > fallLayerCount) {
            return;
        }
        const CellCode code = state.board.fallLayers[static_cast<std::size_t>(height - 1)][c];
        if (code == SingleBlock || code == DoubleBlock) {
            bind(state, textures, fallingPiece);
            drawCube(raised(height));
        }
        if (code == DoubleBlock) {
            bind(state, textures, fallingPiece);
            drawCube(raised(height + 1));
        }
    }
};

} // namespace

void CellOrderDrawing::keepCell(const GameState& state, int row, int column, CellIndex c) {
    const Place corner{static_cast<float>(column - 15), 0, static_cast<float>(row - 15)};
    const Cell cell{state, scene.textures, c, corner};
    cell.floorTile(row, column);
    cell.landedObject();
    cell.fallingBlock();
}

} // namespace zelvo::testkit
