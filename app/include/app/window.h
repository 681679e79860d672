// The one game window with its OpenGL context and, in fullscreen, its display mode.
#pragma once

#include "app/desktop_host.h"

#include "assets/context_resources.h"
#include "game/game_state.h"

#include <SDL.h>

namespace zelvo {

constexpr int colourBits = 16;
constexpr int fullscreenWidth = 640;
constexpr int fullscreenHeight = 480;

struct ScreenSize {
    int width;
    int height;
};

// Starts the video system for the whole run; false (and reported to host) when there is no
// display.
// It stays up until the process ends, which closes the display connection; the desktop has
// its own mode back as soon as the last window closes.
bool startVideo(PlatformHost& host);

ScreenSize screenSize();

// What the player chose of how windows are made; each needs a new context to change.
struct WindowChoices {
    bool desktopFullscreen = false; // fullscreen is a borderless window at the desktop's size
    bool smoothEdges = false;       // multisampled: 4 samples where offered, else 2, else none
};

// Opens the window titled `title`, makes its context current and prepares the scene. In
// fullscreen the display runs at width x height; where the display cannot, the player is asked
// whether to play windowed. With desktopFullscreen, fullscreen keeps the desktop's own mode and
// size instead. Questions, failures and the scene's needs go to host, also when the window
// closes. False after a failure that has been reported and cleaned up.
bool openWindow(GameState& state, PlatformHost& host, const char* title, int width, int height,
                int bits, bool fullscreen, const WindowChoices& choices = {});

// Releases context and window and gives the desktop its mode back. Never stops early.
void closeWindow(GameState& state);

// Presents the frame just drawn.
void swapWindow();

// What the current window's context owns; empty while no window is open.
const ContextResources& windowTextures();

// The current window, or null between closeWindow and openWindow.
SDL_Window* currentWindow();

// Events of any other window id belong to a window already closed.
bool isCurrentWindow(Uint32 windowId);

} // namespace zelvo
