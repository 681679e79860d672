#include "render/landing_guide.h"

#include "render/board_pass.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr float tileTop = 0.1f; // the floor tile's height above the slab

// Line and point sizes in pixels grow with the view, so the guide reads alike at every size.
struct GuideSizes {
    float line, rimLine, dot, rimDot;
};

GuideSizes sizesForView() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float height = static_cast<float>(viewport[3]);
    const float line = std::max(2.0f, std::round(height / 240.0f));
    const float border = std::max(1.0f, std::round(height / 480.0f));
    return {line, line + 4.0f * border, line + 2.0f * border, line + 6.0f * border};
}

CellCorner cornerOf(CellIndex c) {
    return cellCorner((c - 1) / boardColumns + 1, (c - 1) % boardColumns + 1);
}

void setColour(GuideColour colour) { glColor3ub(colour.r, colour.g, colour.b); }

// Plain colour: no picture, no light.
void beginPlainColour() {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
}

void endPlainColour() {
    glColor4ub(255, 255, 255, 255);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
}

// The drop line from the block's base, the cell's outline and its centre.
void strokeGuide(CellCorner at, float blockBase, float line, float dot) {
    glLineWidth(line);
    glBegin(GL_LINES);
    glVertex3f(at.x + 0.5f, blockBase, at.z + 0.5f);
    glVertex3f(at.x + 0.5f, tileTop, at.z + 0.5f);
    glEnd();
    glBegin(GL_LINE_LOOP);
    glVertex3f(at.x, tileTop, at.z);
    glVertex3f(at.x + 1.0f, tileTop, at.z);
    glVertex3f(at.x + 1.0f, tileTop, at.z + 1.0f);
    glVertex3f(at.x, tileTop, at.z + 1.0f);
    glEnd();
    glPointSize(dot);
    glBegin(GL_POINTS);
    glVertex3f(at.x + 0.5f, tileTop, at.z + 0.5f);
    glEnd();
}

bool fallingBlockShows(const GameState& state) {
    const int height = state.pieceHeight;
    if (height < 1 || height > fallLayerCount || state.pieceCell < 1 ||
        state.pieceCell > boardCells) {
        return false;
    }
    const CellCode code = layerAtHeight(state.board, height)[state.pieceCell];
    return code == SingleBlock || code == DoubleBlock;
}

} // namespace

void drawLandingGuide(const GameState& state) {
    if (!fallingBlockShows(state)) {
        return;
    }
    const CellCorner at = cornerOf(state.pieceCell);
    const float blockBase = static_cast<float>(state.pieceHeight);
    const GuideSizes sizes = sizesForView();
    beginPlainColour();
    // Over everything: the cell one aims at is often behind a post or a tall block. The depth
    // written keeps the slab and the backdrop, drawn later, from covering it.
    glDepthFunc(GL_ALWAYS);
    setColour(guideRim);
    strokeGuide(at, blockBase, sizes.rimLine, sizes.rimDot);
    setColour(guideCore);
    strokeGuide(at, blockBase, sizes.line, sizes.dot);
    glDepthFunc(GL_LEQUAL);
    glLineWidth(1.0f);
    glPointSize(1.0f);
    endPlainColour();
}

// The ring blocks' picture with a golden light added to it: the picture stays, and it costs no
// pixel more than drawing them plain.
void tintRingBlocks(bool on) {
    constexpr GLint addedTexture = 0x0104; // GL_ADD as a texture function, OpenGL 1.3
    constexpr GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    constexpr GLfloat tintDiffuse[4] = {0.12f, 0.08f, 0.0f, 1.0f};
    constexpr GLfloat tintEmission[4] = {0.25f, 0.18f, 0.0f, 1.0f};
    constexpr GLfloat plainAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f}; // OpenGL's own defaults
    constexpr GLfloat plainDiffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, on ? addedTexture : GL_MODULATE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, on ? none : plainAmbient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, on ? tintDiffuse : plainDiffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, on ? tintEmission : none);
}

} // namespace zelvo
