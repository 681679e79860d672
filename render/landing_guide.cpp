#include "render/landing_guide.h"

#include "render/board_pass.h"
#include "render/board_shapes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr float tileTop = 0.1f; // the floor tile's height above the slab
constexpr std::uint8_t ringTintAlpha = 110;
constexpr GuideColour ringTint{255, 200, 40};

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

// The tint goes over the very faces the board drew, so it passes the depth test exactly there.
void tintRingBlocks(const GameState& state) {
    beginPlainColour();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glColor4ub(ringTint.r, ringTint.g, ringTint.b, ringTintAlpha);
    glBegin(GL_QUADS);
    for (CellIndex c = 1; c <= boardCells; ++c) {
        if (state.board.landedLayer[c] != RingBlock) {
            continue;
        }
        const CellCorner at = cornerOf(c);
        for (const Quad& quad : tiltedCubeFaces) {
            for (const QuadCorner& corner : quad) {
                glVertex3f(at.x + corner.x, 0.0f + corner.y, at.z + corner.z);
            }
        }
    }
    glEnd();
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_BLEND);
    endPlainColour();
}

} // namespace zelvo
