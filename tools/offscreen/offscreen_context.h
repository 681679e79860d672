// An offscreen Mesa rendering context with its own colour buffer, for the headless runner, the
// tests and the benchmarks. Nothing here opens a window.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvo {

// Frames are drawn into a framebuffer object of the context, whose depth buffer can have bits
// Mesa's offscreen buffers cannot (they stop at 24), and read back into rgba when finished.
struct OffscreenContext {
    void* context = nullptr; // the Mesa context
    unsigned int framebuffer = 0;
    unsigned int colourBuffer = 0;
    unsigned int depthBuffer = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, bottom row first
};

// The depth buffer's bits: those of the window on the same machine, which Mesa under X gives 32
// (GPUs commonly 24), so offscreen frames tie in depth where the player's window does.
constexpr int offscreenDepthBits = 32;

// Creates a context with the given depth bits, makes it current and checks that it really draws
// (a clear read back) with that depth. False if Mesa refuses or it does not draw (said on
// standard error); on success the buffer and the clear colour are as a new context has them.
bool openOffscreenContext(OffscreenContext& offscreen, int width, int height,
                          int depthBits = offscreenDepthBits);

// Makes the context current again (after another one was).
bool makeOffscreenCurrent(OffscreenContext& offscreen);

// Finishes drawing and destroys the context; its textures and lists go with it.
void closeOffscreenContext(OffscreenContext& offscreen);

// Waits for drawing to finish and reads the pixels back: they are then in offscreen.rgba.
void finishOffscreenFrame(OffscreenContext& offscreen);

// Waits for drawing to finish, leaving offscreen.rgba as it was.
void waitForOffscreenFrame(OffscreenContext& offscreen);

// RGBA of the pixel at (x, y), y counted from the bottom row as OpenGL does.
std::uint32_t offscreenPixel(const OffscreenContext& offscreen, int x, int y);

} // namespace zelvo
