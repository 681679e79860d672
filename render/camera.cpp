/*
 * Composes the view in reverse: vertices are yawed first, then pitched, then shifted, because
 * OpenGL post-multiplies each call.
 */
#include "render/camera.h"

#include <GL/gl.h>

namespace zelvo {

void applyCameraTransform(const GameState& state) {
    glTranslatef(0.0f, -1.0f, state.cameraDistance);
    if (state.cameraPitch > smallestCameraPitch) {
        glRotatef(state.cameraPitch, 1.0f, 0.0f, 0.0f);
    }
    glRotatef(state.cameraYaw, 0.0f, 1.0f, 0.0f);
}

} // namespace zelvo
