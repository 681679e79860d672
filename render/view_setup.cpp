#include "render/view_setup.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace zelvo {

namespace {

constexpr double fieldOfViewDegrees = 45.0;
constexpr float nearPlane = 0.1f; // a float constant widened to double, as it always was
constexpr double farPlane = 100.0;

} // namespace

void resizeView(int width, int height) {
    if (height == 0) {
        height = 1; // a minimised window reports height 0
    }
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfViewDegrees, static_cast<double>(width) / static_cast<double>(height),
                   static_cast<double>(nearPlane), farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace zelvo
