// An offscreen Mesa rendering context with its own colour buffer, for the headless runner, the
// tests and the benchmarks. Nothing here opens a window.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvo {

struct OffscreenContext {
    void* context = nullptr; // the Mesa context
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, bottom row first
};

// The depth buffer's bits when a caller names none.
constexpr int offscreenDepthBits = 16;

// Creates a context with the given depth bits, makes it current and checks that it really draws
// (a clear read back). False if Mesa refuses or it does not draw (said on standard error); on
// success the buffer and the clear colour are as a new context has them.
bool openOffscreenContext(OffscreenContext& offscreen, int width, int height,
                          int depthBits = offscreenDepthBits);

// Makes the context current again (after another one was).
bool makeOffscreenCurrent(OffscreenContext& offscreen);

// Finishes drawing and destroys the context; its textures and lists go with it.
void closeOffscreenContext(OffscreenContext& offscreen);

// Waits for drawing to finish; the pixels are then in offscreen.rgba.
void finishOffscreenFrame(OffscreenContext& offscreen);

// RGBA of the pixel at (x, y), y counted from the bottom row as OpenGL does.
std::uint32_t offscreenPixel(const OffscreenContext& offscreen, int x, int y);

} // namespace zelvo
