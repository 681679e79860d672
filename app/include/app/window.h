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

// The game's window and its context, with what the context owns, for as long as they are open;
// the frame loop owns it. Between closeWindow and openWindow it holds no window.
struct GameWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Uint32 windowId = 0;
    ContextResources textures;
    PlatformHost* host = &desktopHost(); // the last one handed in; reports go there
};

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
bool openWindow(GameWindow& window, GameState& state, PlatformHost& host, const char* title,
                int width, int height, int bits, bool fullscreen,
                const WindowChoices& choices = {});

// Releases context and window and gives the desktop its mode back. Never stops early.
void closeWindow(GameWindow& window, GameState& state);

// Presents the frame just drawn.
void swapWindow(const GameWindow& window);

// Events of any other window id belong to a window already closed.
bool isCurrentWindow(const GameWindow& window, Uint32 windowId);

} // namespace zelvo
