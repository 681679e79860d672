#include "offscreen_context.h"

#include <GL/osmesa.h>

#include <cstdio>

namespace zelvo {

namespace {

// A clear to a colour no scene starts with, read back from the buffer Mesa was given. When the
// program's gl entry points are not the ones of Mesa's offscreen library (a link order that
// lets another OpenGL library win), every draw goes nowhere and this finds the buffer untouched.
bool drawsIntoItsBuffer(OffscreenContext& offscreen) {
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    const bool drawn =
        offscreenPixel(offscreen, 0, 0) == 0xff00ffffu &&
        offscreenPixel(offscreen, offscreen.width - 1, offscreen.height - 1) == 0xff00ffffu;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    if (!drawn) {
        std::fprintf(stderr, "the offscreen Mesa context does not draw into its buffer: OSMesa "
                             "must be the program's first OpenGL library (zelvo_gl_offscreen)\n");
    }
    return drawn;
}

} // namespace

bool openOffscreenContext(OffscreenContext& offscreen, int width, int height, int depthBits) {
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, depthBits, 0, 0, nullptr);
    if (context == nullptr) {
        return false;
    }
    offscreen.context = context;
    offscreen.width = width;
    offscreen.height = height;
    offscreen.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          0);
    if (!makeOffscreenCurrent(offscreen) || !drawsIntoItsBuffer(offscreen)) {
        closeOffscreenContext(offscreen);
        return false;
    }
    return true;
}

bool makeOffscreenCurrent(OffscreenContext& offscreen) {
    return OSMesaMakeCurrent(static_cast<OSMesaContext>(offscreen.context), offscreen.rgba.data(),
                             GL_UNSIGNED_BYTE, offscreen.width, offscreen.height) == GL_TRUE;
}

void closeOffscreenContext(OffscreenContext& offscreen) {
    if (offscreen.context != nullptr) {
        glFinish();
        OSMesaDestroyContext(static_cast<OSMesaContext>(offscreen.context));
        offscreen.context = nullptr;
    }
}

void finishOffscreenFrame(OffscreenContext&) { glFinish(); }

std::uint32_t offscreenPixel(const OffscreenContext& offscreen, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(offscreen.width) +
         static_cast<std::size_t>(x)) *
        4;
    const std::uint8_t* p = offscreen.rgba.data() + at;
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

} // namespace zelvo
