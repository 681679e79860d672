// X servers the game cannot draw on: the player must read why. This program stands in for the
// message boxes, so each report is recorded instead of waiting for an answer.
#include "private_display.h"

#include "app/desktop_host.h"
#include "app/frame_loop.h"
#include "app/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zelvo {

namespace {

std::vector<std::string> shownTexts;

// Stands in for the message boxes: each report is recorded, every question answered No.
class RecordingHost final : public PlatformHost {
public:
    PointerPosition pointerPosition() override { return {0, 0}; }
    void showErrorBox(const char* caption, const char* text) override {
        shownTexts.push_back(std::string(caption) + ": " + text);
    }
    bool askYesNo(const char*, const char*) override { return false; }
    void setBoxOwner(SDL_Window*) override {}
};

RecordingHost recorder;

// Each private display loads Mesa's driver and unloads it again when it closes. What the driver
// leaves allocated is then reported from a library that is no longer there, so the leak
// checker's suppressions for Mesa cannot name it; kept loaded for the whole run, it can.
[[maybe_unused]] const bool driverKept = [] {
#ifdef ZELVO_SOFTWARE_GL_DRIVER
    return dlopen(ZELVO_SOFTWARE_GL_DRIVER, RTLD_NOW | RTLD_NODELETE) != nullptr;
#else
    return false;
#endif
}();

} // namespace

namespace {

struct ScreenCase {
    const char* name;
    const char* screen;
    std::initializer_list<const char*> options;
    const char* report;
};

const ScreenCase screenCases[] = {
    {"8-bit screen without GLX",
     "640x480x8",
     {"-extension", "GLX"},
     "ERROR: Can't Find A Suitable PixelFormat."},
    {"true-colour screen without GLX",
     "640x480x24",
     {"-extension", "GLX"},
     "ERROR: Can't Find A Suitable PixelFormat."},
    {"8-bit screen with GLX", "640x480x8", {}, "ERROR: Can't Find A Suitable PixelFormat."},
    {"true-colour screen with GLX", "640x480x24", {}, "the game started"},
};

// Starts the game as it starts, up to its first window.
std::vector<std::string> startOn(const ScreenCase& c) {
    shownTexts.clear();
    testkit::PrivateDisplay display;
    if (!testkit::startPrivateDisplay(display, c.screen, c.options)) {
        return {"no private display"};
    }
    GameState state;
    FrameLoop loop;
    if (startGame(loop, state, {}, recorder)) {
        shownTexts.push_back("the game started");
        endGame(loop);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    testkit::stopPrivateDisplay(display);
    return shownTexts;
}

TEST(NoUsableOpenGl, IsReportedAsNoSuitablePixelFormat) {
    for (const ScreenCase& c : screenCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(startOn(c), std::vector<std::string>{c.report});
    }
}

// GLX is there, but no visual has what the context asks for: the window cannot be made for
// OpenGL, while a plain one could.
TEST(NoUsableOpenGl, AContextNoVisualOffersIsNoSuitablePixelFormat) {
    shownTexts.clear();
    testkit::PrivateDisplay display;
    ASSERT_TRUE(testkit::startPrivateDisplay(display, "640x480x24"));
    GameState state;
    GameWindow window;
    ASSERT_TRUE(startVideo(recorder));
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, 64); // no visual has an accumulation buffer so deep
    EXPECT_FALSE(openWindow(window, state, recorder, startTitle, 640, 480, colourBits, false));
    SDL_GL_ResetAttributes();
    EXPECT_EQ(shownTexts, std::vector<std::string>{"ERROR: Can't Find A Suitable PixelFormat."});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    testkit::stopPrivateDisplay(display);
}

} // namespace
} // namespace zelvo
