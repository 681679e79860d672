#include "app/window.h"

#include "app/desktop_host.h"
#include "app/x11_window.h"
#include "assets/scene_init.h"
#include "game/game_state.h"
#include "render/view_setup.h"

namespace zelvo {

namespace {

constexpr const char* startupCaption = "ERROR";
constexpr const char* shutdownCaption = "SHUTDOWN ERROR";
constexpr const char* noPixelFormatText = "Can't Find A Suitable PixelFormat.";

bool failOpen(GameWindow& handles, GameState& state, const char* text) {
    closeWindow(handles, state);
    handles.host->showErrorBox(startupCaption, text);
    return false;
}

void requestContext(int bits, int samples) {
    // 16 colour bits are 5-6-5; a deeper display gives at least as much.
    const int greenBits = bits >= 16 ? 6 : 5;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// The window's visual is chosen when it is made, so a sample count the display does not offer
// fails here; smooth edges then take fewer samples, or none, without a word.
SDL_Window* createWindow(const char* title, ScreenSize size, Uint32 flags, int bits,
                         bool smoothEdges) {
    constexpr int sampleCounts[] = {4, 2, 0};
    for (int samples : sampleCounts) {
        if (samples > 0 && !smoothEdges) {
            continue;
        }
        requestContext(bits, samples);
        SDL_Window* window = SDL_CreateWindow(title, 0, 0, size.width, size.height, flags);
        if (window != nullptr) {
            return window;
        }
    }
    return nullptr;
}

// The display mode for fullscreen play: only an exact width x height counts, since the game's
// panels are laid out for it.
bool findFullscreenMode(int width, int height, int bits, SDL_DisplayMode& mode) {
    const Uint32 format = bits <= 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    const SDL_DisplayMode wanted = {format, width, height, 0, nullptr};
    if (SDL_GetClosestDisplayMode(0, &wanted, &mode) == nullptr) {
        return false;
    }
    return mode.w == width && mode.h == height;
}

// Where the window manager frames the window, the frame rather than the inside covers the
// screen, from its top-left corner.
void fitFrameToScreen(SDL_Window* window) {
    SDL_PumpEvents(); // lets the window manager's frame size arrive
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        return;
    }
    if (top + left + bottom + right == 0) {
        return;
    }
    const ScreenSize screen = screenSize();
    SDL_SetWindowSize(window, screen.width - left - right, screen.height - top - bottom);
    SDL_SetWindowPosition(window, left, top);
}

void setViewFromDrawable(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    resizeView(width, height);
}

// Without a desktop, SDL falls back to drivers that show nothing; a game nobody can see would
// run on unnoticed, so they count as no display at all.
bool showsWindows(const char* driver) {
    constexpr const char* invisibleDrivers[] = {"offscreen", "dummy", "evdev"};
    for (const char* invisible : invisibleDrivers) {
        if (driver == nullptr || SDL_strcmp(driver, invisible) == 0) {
            return false;
        }
    }
    return true;
}

// An OpenGL window is made on a visual that suits the context; when none does, a plain window
// can still be made, and that tells the two failures apart.
const char* windowFailureText() {
    SDL_Window* plain = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (plain == nullptr) {
        return "Window Creation Error.";
    }
    SDL_DestroyWindow(plain);
    return noPixelFormatText;
}

} // namespace

bool startVideo(PlatformHost& host) {
    // A real fullscreen mode is left alone when another window takes the focus (a message box
    // of the game's own, say): minimising it would pause the game behind a black screen.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !showsWindows(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        host.showErrorBox(startupCaption, "Failed To Register The Window Class.");
        return false;
    }
    // A display without OpenGL (no GLX on the X server, say) has no pixel format to offer.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        host.showErrorBox(startupCaption, noPixelFormatText);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The game is played without touching input devices for long stretches.
    SDL_DisableScreenSaver();
    return true;
}

ScreenSize screenSize() {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        return {fullscreenWidth, fullscreenHeight};
    }
    return {mode.w, mode.h};
}

bool openWindow(GameWindow& handles, GameState& state, PlatformHost& host, const char* title,
                int width, int height, int bits, bool fullscreen, const WindowChoices& choices) {
    handles.host = &host;
    state.isFullscreen = fullscreen;
    const bool desktopSized = fullscreen && choices.desktopFullscreen;
    SDL_DisplayMode mode{};
    if (state.isFullscreen && !desktopSized && !findFullscreenMode(width, height, bits, mode)) {
        if (!host.askYesNo("Kovu GL", "The Requested Fullscreen Mode Is Not Supported By\n"
                                      "Your Video Card. Use Windowed Mode Instead?")) {
            host.showErrorBox(startupCaption, "Program Will Now Close.");
            return false;
        }
        state.isFullscreen = false;
    }
    const ScreenSize screen =
        state.isFullscreen && !desktopSized ? ScreenSize{width, height} : screenSize();
    const Uint32 fullscreenFlag = desktopSized         ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                  : state.isFullscreen ? SDL_WINDOW_FULLSCREEN
                                                       : 0;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         SDL_WINDOW_HIDDEN | fullscreenFlag;
    handles.window = createWindow(title, screen, flags, bits, choices.smoothEdges);
    if (handles.window == nullptr) {
        return failOpen(handles, state, windowFailureText());
    }
    handles.windowId = SDL_GetWindowID(handles.window);
    endGameWhenDisplayGoes(handles.window);
    setOldStyleTitle(handles.window, title);
    if (state.isFullscreen && !desktopSized &&
        SDL_SetWindowDisplayMode(handles.window, &mode) != 0) {
        return failOpen(handles, state, "Window Creation Error.");
    }
    handles.context = SDL_GL_CreateContext(handles.window);
    if (handles.context == nullptr) {
        return failOpen(handles, state, "Can't Create A GL Rendering Context.");
    }
    if (SDL_GL_MakeCurrent(handles.window, handles.context) != 0) {
        return failOpen(handles, state, "Can't Activate The GL Rendering Context.");
    }
    // Where the swap is not held to the screen, the frame loop waits out the frame itself.
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(handles.window);
    SDL_RaiseWindow(handles.window);
    if (!state.isFullscreen) {
        fitFrameToScreen(handles.window);
    }
    host.setBoxOwner(handles.window);
    setViewFromDrawable(handles.window);
    // A new context is a new game: F1 deals a fresh board as the first window does.
    initGameState(state);
    initScene(host, handles.textures);
    return true;
}

void closeWindow(GameWindow& handles, GameState& state) {
    if (state.isFullscreen && handles.window != nullptr) {
        // The desktop gets its own mode back before the context goes.
        SDL_SetWindowFullscreen(handles.window, 0);
        SDL_ShowCursor(SDL_ENABLE);
    }
    if (handles.context != nullptr) {
        if (SDL_GL_MakeCurrent(handles.window, nullptr) != 0) {
            handles.host->showErrorBox(shutdownCaption, "Release Of DC And RC Failed.");
        }
        SDL_GL_DeleteContext(handles.context);
        handles.context = nullptr;
        handles.textures = ContextResources{}; // gone with the context
    }
    handles.host->setBoxOwner(nullptr);
    if (handles.window != nullptr) {
        SDL_DestroyWindow(handles.window);
        handles.window = nullptr;
        handles.windowId = 0;
    }
}

void swapWindow(const GameWindow& handles) { SDL_GL_SwapWindow(handles.window); }

bool isCurrentWindow(const GameWindow& handles, Uint32 windowId) {
    return handles.window != nullptr && windowId == handles.windowId;
}

} // namespace zelvo
