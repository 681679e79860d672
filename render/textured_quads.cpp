/*
 * Sends quads through immediate mode under one shared normal, so it also works while a display
 * list is being recorded; an empty span draws nothing.
 */
#include "render/textured_quads.h"

#include <GL/gl.h>

namespace zelvo {

void drawQuads(Normal normal, std::span<const Quad> quads) {
    glBegin(GL_QUADS);
    glNormal3f(normal.x, normal.y, normal.z);
    for (const Quad& quad : quads) {
        for (const QuadCorner& corner : quad) {
            glTexCoord2f(corner.s, corner.t);
            glVertex3f(corner.x, corner.y, corner.z);
        }
    }
    glEnd();
}

} // namespace zelvo
