// Offscreen drawing where there is no OSMesa: the back buffer of a window that is never shown,
// read back after each frame. The pixel format is picked by hand: 8 bits a channel and exactly
// the depth bits asked for, as the Mesa context elsewhere has them, since a deeper depth buffer
// settles the coplanar faces otherwise and the frames would differ from the reference pictures.
#include "offscreen_context.h"

#include <windows.h>

#include <GL/gl.h>

#include <cstdio>

namespace zelvo {

namespace {

struct HiddenWindow {
    HWND window = nullptr;
    HDC device = nullptr;
    HGLRC context = nullptr;
};

constexpr const wchar_t* windowClass = L"zelvo3d offscreen";

HWND createHiddenWindow(int width, int height) {
    WNDCLASSW type{};
    type.style = CS_OWNDC;
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = windowClass;
    RegisterClassW(&type); // fails harmlessly when a context before registered it
    return CreateWindowExW(0, windowClass, windowClass, WS_POPUP, 0, 0, width, height, nullptr,
                           nullptr, type.hInstance, nullptr);
}

// The first format that draws to a window through OpenGL, double-buffered, RGBA 8-8-8-8 with
// exactly depthBits; 0 when the driver has none.
int exactFormat(HDC device, int depthBits) {
    const int count = DescribePixelFormat(device, 1, sizeof(PIXELFORMATDESCRIPTOR), nullptr);
    for (int index = 1; index <= count; ++index) {
        PIXELFORMATDESCRIPTOR format{};
        DescribePixelFormat(device, index, sizeof(format), &format);
        const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        if ((format.dwFlags & needed) == needed && format.iPixelType == PFD_TYPE_RGBA &&
            format.cRedBits == 8 && format.cGreenBits == 8 && format.cBlueBits == 8 &&
            format.cAlphaBits == 8 && format.cDepthBits == depthBits) {
            return index;
        }
    }
    return 0;
}

void readBack(OffscreenContext& offscreen) {
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, offscreen.width, offscreen.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 offscreen.rgba.data());
}

// A clear read back from both corners: a context that cannot draw unseen is refused.
bool drawsIntoItsBuffer(OffscreenContext& offscreen) {
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    readBack(offscreen);
    const bool drawn =
        offscreenPixel(offscreen, 0, 0) == 0xff00ffffu &&
        offscreenPixel(offscreen, offscreen.width - 1, offscreen.height - 1) == 0xff00ffffu;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    readBack(offscreen);
    if (!drawn) {
        std::fprintf(stderr, "the hidden window's context does not draw into its buffer\n");
    }
    return drawn;
}

bool openHiddenWindow(HiddenWindow& hidden, int width, int height, int depthBits) {
    hidden.window = createHiddenWindow(width, height);
    if (hidden.window == nullptr) {
        return false;
    }
    hidden.device = GetDC(hidden.window);
    const int format = exactFormat(hidden.device, depthBits);
    PIXELFORMATDESCRIPTOR described{};
    if (format == 0) {
        std::fprintf(stderr, "no RGBA pixel format with %d depth bits for offscreen drawing\n",
                     depthBits);
        return false;
    }
    DescribePixelFormat(hidden.device, format, sizeof(described), &described);
    if (SetPixelFormat(hidden.device, format, &described) == 0) {
        return false;
    }
    hidden.context = wglCreateContext(hidden.device);
    return hidden.context != nullptr;
}

} // namespace

bool openOffscreenContext(OffscreenContext& offscreen, int width, int height, int depthBits) {
    auto* hidden = new HiddenWindow;
    offscreen.context = hidden;
    offscreen.width = width;
    offscreen.height = height;
    offscreen.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          0);
    if (!openHiddenWindow(*hidden, width, height, depthBits) || !makeOffscreenCurrent(offscreen) ||
        !drawsIntoItsBuffer(offscreen)) {
        closeOffscreenContext(offscreen);
        return false;
    }
    return true;
}

bool makeOffscreenCurrent(OffscreenContext& offscreen) {
    const auto* hidden = static_cast<HiddenWindow*>(offscreen.context);
    return wglMakeCurrent(hidden->device, hidden->context) != 0;
}

void closeOffscreenContext(OffscreenContext& offscreen) {
    auto* hidden = static_cast<HiddenWindow*>(offscreen.context);
    if (hidden == nullptr) {
        return;
    }
    if (hidden->context != nullptr) {
        glFinish();
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(hidden->context);
    }
    if (hidden->device != nullptr) {
        ReleaseDC(hidden->window, hidden->device);
    }
    if (hidden->window != nullptr) {
        DestroyWindow(hidden->window);
    }
    delete hidden;
    offscreen.context = nullptr;
}

void finishOffscreenFrame(OffscreenContext& offscreen) { readBack(offscreen); }

void waitForOffscreenFrame(OffscreenContext&) { glFinish(); }

} // namespace zelvo
