/*
 * Opens a Mesa context over memory owned by the caller's structure, proves that drawing reaches
 * that memory, and then moves drawing to a framebuffer object with the requested depth. Later
 * frames land in that object and reach rgba only through finishOffscreenFrame. The structure holds
 * the context and the buffer names, so every step works through it, and closing resets those
 * handles.
 */
#include "offscreen_context.h"

#define GL_GLEXT_PROTOTYPES // the framebuffer calls, which Mesa's offscreen library exports
#include <GL/osmesa.h>

#include <GL/glext.h>

#include <cstdio>

namespace zelvo {

namespace {

// A clear to a colour no scene starts with, read back. When the program's gl entry points are
// not the ones of Mesa's offscreen library (a link order that lets another OpenGL library win),
// every draw goes nowhere and this finds the buffer untouched.
bool drawsIntoItsBuffer(OffscreenContext& offscreen) {
    // Opaque magenta packs to 0xff00ffff. The buffer starts as zeros, so a clear that never
    // arrives cannot match.
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    finishOffscreenFrame(offscreen);
    // Opposite corners are checked, so the width and height have to agree with the buffer as well.
    const bool drawn =
        offscreenPixel(offscreen, 0, 0) == 0xff00ffffu &&
        offscreenPixel(offscreen, offscreen.width - 1, offscreen.height - 1) == 0xff00ffffu;
    // Back to OpenGL's initial clear colour, so the test leaves no trace for the caller.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    finishOffscreenFrame(offscreen);
    if (!drawn) {
        std::fprintf(stderr, "the offscreen Mesa context does not draw into its buffer: OSMesa "
                             "must be the program's first OpenGL library (zelvo_gl_offscreen)\n");
    }
    return drawn;
}

GLenum depthFormat(int depthBits) {
    switch (depthBits) {
    case 16:
        return GL_DEPTH_COMPONENT16;
    case 24:
        return GL_DEPTH_COMPONENT24;
    case 32:
        return GL_DEPTH_COMPONENT32;
    default:
        // Zero is no depth format here; makeFramebuffer takes it as a refusal.
        return 0;
    }
}

// Colour and depth buffers of the frame's size, bound for drawing and reading; cleared as a new
// context's are.
bool makeFramebuffer(OffscreenContext& offscreen, int depthBits) {
    const GLenum format = depthFormat(depthBits);
    if (format == 0) {
        std::fprintf(stderr, "no offscreen depth buffer of %d bits\n", depthBits);
        return false;
    }
    glGenFramebuffers(1, &offscreen.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen.framebuffer);
    glGenRenderbuffers(1, &offscreen.colourBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreen.colourBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, offscreen.width, offscreen.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              offscreen.colourBuffer);
    glGenRenderbuffers(1, &offscreen.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreen.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, offscreen.width, offscreen.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              offscreen.depthBuffer);
    // The attachments stay with the framebuffer; only the binding point is released.
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "the offscreen framebuffer is incomplete\n");
        return false;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // OpenGL may allocate another depth resolution than the one requested, so the bound
    // framebuffer is asked what it really has.
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    if (bits != depthBits) {
        std::fprintf(stderr, "the offscreen depth buffer has %d bits, not %d\n", bits, depthBits);
        return false;
    }
    return true;
}

} // namespace

bool openOffscreenContext(OffscreenContext& offscreen, int width, int height, int depthBits) {
    // The zeros ask for no depth, stencil or accumulation buffer, since depth comes from the
    // framebuffer object made later.
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 0, 0, 0, nullptr);
    if (context == nullptr) {
        return false;
    }
    offscreen.context = context;
    offscreen.width = width;
    offscreen.height = height;
    // Sized before the context is made current, because Mesa is handed the address of these bytes.
    // Resizing the vector while the context is in use would leave Mesa with a stale pointer.
    offscreen.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          0);
    // The order counts: the drawing test needs a current context, and it must run before the
    // framebuffer object is bound so that it tests Mesa's own buffer. Any failure destroys the
    // context along with whatever was already created in it.
    if (!makeOffscreenCurrent(offscreen) || !drawsIntoItsBuffer(offscreen) ||
        !makeFramebuffer(offscreen, depthBits)) {
        closeOffscreenContext(offscreen);
        return false;
    }
    return true;
}

// The framebuffer binding is part of the context's state, so it returns with the context and needs
// no new bind.
bool makeOffscreenCurrent(OffscreenContext& offscreen) {
    return OSMesaMakeCurrent(static_cast<OSMesaContext>(offscreen.context), offscreen.rgba.data(),
                             GL_UNSIGNED_BYTE, offscreen.width, offscreen.height) == GL_TRUE;
}

void closeOffscreenContext(OffscreenContext& offscreen) {
    if (offscreen.context != nullptr) {
        glFinish();
        OSMesaDestroyContext(static_cast<OSMesaContext>(offscreen.context));
        // Clearing the handle makes a second close do nothing. The size and rgba stay, so pixels
        // already read back remain readable.
        offscreen.context = nullptr;
        offscreen.framebuffer = 0;
        offscreen.colourBuffer = 0;
        offscreen.depthBuffer = 0;
    }
}

void finishOffscreenFrame(OffscreenContext& offscreen) {
    // Reading pixels waits for earlier drawing by itself. Four-byte pixels also fit the default
    // row alignment of four, so no padding enters rgba.
    glReadPixels(0, 0, offscreen.width, offscreen.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 offscreen.rgba.data());
}

void waitForOffscreenFrame(OffscreenContext&) { glFinish(); }

} // namespace zelvo
