/*
 * Switches back-face culling as plain OpenGL state, so pairs must not nest.
 */
#include "render/closed_meshes.h"

#include <GL/gl.h>

namespace zelvo {

void beginClosedMeshes() { glEnable(GL_CULL_FACE); }

void endClosedMeshes() { glDisable(GL_CULL_FACE); }

} // namespace zelvo
