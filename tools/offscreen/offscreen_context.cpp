#include "offscreen_context.h"

#include <GL/osmesa.h>

namespace zelvo {

bool openOffscreenContext(OffscreenContext& offscreen, int width, int height) {
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
    if (context == nullptr) {
        return false;
    }
    offscreen.context = context;
    offscreen.width = width;
    offscreen.height = height;
    offscreen.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          0);
    return makeOffscreenCurrent(offscreen);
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
