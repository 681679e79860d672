#include "render/backdrop.h"

#include "render/surface_textures.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

// The quad is drawn half a unit behind this translation, as it always was.
constexpr float backdropShift = -90.0f;
constexpr float backdropZ = -0.5f;

// How far past the view's edges the wide backdrop reaches, so that no edge pixel is missed.
constexpr float wideMargin = 1.02f;

constexpr float quadWidth = backdropRight - backdropLeft;
constexpr float quadHeight = backdropTop - backdropBottom;

// s runs up the screen, t to the right; past the top or the bottom s turns back.
float sAt(float y) {
    if (y > backdropTop) {
        return 2.0f - (y - backdropBottom) / quadHeight;
    }
    if (y < backdropBottom) {
        return (backdropBottom - y) / quadHeight;
    }
    return (y - backdropBottom) / quadHeight;
}

float tAt(float x) { return (x - backdropLeft) / quadWidth; }

Quad cell(float x0, float x1, float y0, float y1) {
    return {{
        {sAt(y0), tAt(x0), x0, y0, backdropZ},
        {sAt(y1), tAt(x0), x0, y1, backdropZ},
        {sAt(y1), tAt(x1), x1, y1, backdropZ},
        {sAt(y0), tAt(x1), x1, y0, backdropZ},
    }};
}

} // namespace

BackdropQuads backdropQuads(BackdropFit fit, float halfWidth, float halfHeight) {
    BackdropQuads out;
    if (fit == BackdropFit::classic) {
        out.quads[0] = cell(backdropLeft, backdropRight, backdropBottom, backdropTop);
        out.count = 1;
        return out;
    }
    const float w = halfWidth * wideMargin;
    const float h = halfHeight * wideMargin;
    const float xs[4] = {-w, backdropLeft, backdropRight, w};
    const float ys[4] = {-h, backdropBottom, backdropTop, h};
    // The middle cell first: it is the classic quad, corner for corner.
    out.quads[out.count++] = cell(xs[1], xs[2], ys[1], ys[2]);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool middle = row == 1 && column == 1;
            if (middle || xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue; // the view ends inside the quad on this side
            }
            out.quads[out.count++] = cell(xs[column], xs[column + 1], ys[row], ys[row + 1]);
        }
    }
    return out;
}

void drawBackdrop(int textureSet, BackdropFit fit, const ContextResources& textures) {
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    if (fit == BackdropFit::wide) {
        // A centred perspective maps x to x * m[0] / distance; the view's edge is where that is 1.
        GLfloat m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        if (m[0] > 0.0f && m[5] > 0.0f) {
            halfWidth = backdropDistance / m[0];
            halfHeight = backdropDistance / m[5];
        }
    }
    const BackdropQuads quads = backdropQuads(fit, halfWidth, halfHeight);
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, backdropShift);
    bindSurface(Surface::Backdrop, textureSet, textures);
    drawQuads(upNormal, quads.used());
    glPopMatrix();
}

} // namespace zelvo
