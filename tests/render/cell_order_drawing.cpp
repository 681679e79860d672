#include "cell_order_drawing.h"

#include "assets/list_numbers.h"

#include <GL/gl.h>

#include <array>

namespace zelvo::testkit {

namespace {

// Numbers no list of the game uses.
constexpr unsigned int tileShape = 901;
constexpr unsigned int cubeShape = 902;
constexpr unsigned int tiltedCubeShape = 903;

struct Corner {
    float s, t, x, y, z;
};

// One quad 0.1 above the slab.
constexpr std::array<Corner, 4> tile{{
    {0, 0, 1, 0.1f, 1},
    {1, 0, 1, 0.1f, 0},
    {1, 1, 0, 0.1f, 0},
    {0, 1, 0, 0.1f, 1},
}};

// The unit cube without its bottom: x = 1, x = 0, z = 0, z = 1, top; each face's corners take
// (0, 0), (1, 0), (1, 1), (0, 1) in turn.
constexpr std::array<std::array<std::array<float, 3>, 4>, 5> cubeFaces{{
    {{{1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}}},
    {{{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}},
    {{{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
    {{{0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}}},
    {{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}},
}};
constexpr std::array<std::array<float, 2>, 4> faceCoords{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

void recordShapes() {
    glNewList(tileShape, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0, 1, 0);
    for (const Corner& c : tile) {
        glTexCoord2f(c.s, c.t);
        glVertex3f(c.x, c.y, c.z);
    }
    glEnd();
    glEndList();

    glNewList(cubeShape, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0, 1, 0); // every quad of the board faces up for the lights
    for (const auto& face : cubeFaces) {
        for (std::size_t i = 0; i < face.size(); ++i) {
            glTexCoord2f(faceCoords[i][0], faceCoords[i][1]);
            glVertex3f(face[i][0], face[i][1], face[i][2]);
        }
    }
    glEnd();
    glEndList();

    glNewList(tiltedCubeShape, GL_COMPILE);
    glRotatef(45, 1, 0, 0);
    glCallList(cubeShape);
    glRotatef(-45, 1, 0, 0);
    glEndList();
}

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
constexpr Images fallingPieceImages{3, 9};

void bind(const GameState& state, const ContextResources& textures, Images images) {
    const int set = state.textureSet;
    if (set < 1 || set > 4) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    const int image = set % 2 == 1 ? images.set1 : images.set2;
    glBindTexture(GL_TEXTURE_2D, set <= 2 ? textures.texA[static_cast<std::size_t>(image)]
                                          : textures.texB[static_cast<std::size_t>(image)]);
}

void twoCubes() {
    glCallList(cubeShape);
    glTranslatef(0, 1, 0);
    glCallList(cubeShape);
    glTranslatef(0, -1, 0);
}

struct Cell {
    const GameState& state;
    const ContextResources& textures;
    CellIndex c;

    void tile(int row, int column) const {
        if (state.board.markLayer[c] == 1) {
            bind(state, textures, markedTile);
        } else {
            bind(state, textures, (row * column) % 2 == 1 ? oddTile : evenTile);
        }
        glCallList(tileShape);
    }

    void landedObject() const {
        switch (state.board.landedLayer[c]) {
        case SingleBlock:
            bind(state, textures, landedSingle);
            glCallList(cubeShape);
            break;
        case Target:
            bind(state, textures, landedTarget);
            glEnable(GL_CULL_FACE); // a closed model, culled as the game culls them all
            glCallList(targetPostList);
            glDisable(GL_CULL_FACE);
            break;
        case DoubleBlock:
            bind(state, textures, landedDouble);
            twoCubes();
            break;
        case RingBlock:
            bind(state, textures, landedRing);
            glCallList(tiltedCubeShape);
            break;
        default:
            break;
        }
    }

    void fallingPiece() const {
        const int height = state.pieceHeight;
        if (height < 1 || height > fallLayerCount) {
            return;
        }
        const CellCode code = state.board.fallLayers[static_cast<std::size_t>(height - 1)][c];
        glTranslatef(0, static_cast<float>(height), 0);
        if (code == SingleBlock) {
            bind(state, textures, fallingPieceImages);
            glCallList(cubeShape);
        } else if (code == DoubleBlock) {
            bind(state, textures, fallingPieceImages);
            twoCubes();
        }
        glTranslatef(0, static_cast<float>(-height), 0);
    }
};

} // namespace

CellOrderDrawing::CellOrderDrawing(const ContextResources& textures) : scene(textures) {
    recordShapes();
}

void CellOrderDrawing::keepCell(const GameState& state, int row, int column, CellIndex c) {
    // From the board's own matrix every time, so no rounding carries over from cell to cell.
    glPushMatrix();
    glTranslatef(static_cast<float>(column - 15), 0, static_cast<float>(row - 15));
    const Cell cell{state, scene.textures, c};
    cell.tile(row, column);
    cell.landedObject();
    cell.fallingPiece();
    glPopMatrix();
}

} // namespace zelvo::testkit
