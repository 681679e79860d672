#include "frame_loop.h"

#include "key_state.h"
#include "pads.h"
#include "rumble.h"
#include "window.h"
#include "window_proc.h"

#include "game/key_codes.h"
#include "game/key_controls.h"
#include "render/draw_frame.h"

namespace zelvo {

namespace {

// A minimised game draws nothing, so it sleeps until something happens; the timeout only
// bounds how long a missed wake-up could keep it asleep.
constexpr int pausedWaitMilliseconds = 250;

// True when the events asked to quit.
bool drainEvents(FrameLoop& loop) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (windowProc(*loop.state, event) == EventResult::quit) {
            return true;
        }
    }
    return false;
}

void drawOneFrame(FrameLoop& loop) {
    GameState& state = *loop.state;
    drawFrame(state, loop.renderOptions);
    swapWindow();
    rumbleForFrame(state);
    applyKeyControls(state);
    ++loop.framesDrawn;
    waitForNextFrame(loop.pacer);
}

// False when the new window could not be made; the game then ends.
bool toggleFullscreen(FrameLoop& loop) {
    GameState& state = *loop.state;
    state.keys[keyF1] = false;
    closeWindow(state);
    const bool fullscreen = !state.isFullscreen;
    if (!openWindow(state, toggledTitle, fullscreenWidth, fullscreenHeight, colourBits,
                    fullscreen)) {
        return false;
    }
    startPacing(loop.pacer);
    return true;
}

} // namespace

bool startGame(FrameLoop& loop, GameState& state, const RenderOptions& options) {
    loop = FrameLoop{};
    loop.state = &state;
    loop.renderOptions = options;
    state.isFullscreen = false;
    if (!startVideo()) {
        return false;
    }
    const ScreenSize screen = screenSize();
    if (!openWindow(state, startTitle, screen.width, screen.height, colourBits, false)) {
        loop.ended = true;
        return false;
    }
    startPacing(loop.pacer);
    return true;
}

bool runLoopPass(FrameLoop& loop) {
    GameState& state = *loop.state;
    if (!state.isActive) {
        SDL_WaitEventTimeout(nullptr, pausedWaitMilliseconds);
    }
    if (drainEvents(loop)) {
        return false;
    }
    if (state.isActive) {
        if (state.keys[keyEscape]) {
            loop.quitRequested = true;
        } else {
            drawOneFrame(loop);
        }
    }
    if (state.keys[keyF1] && !toggleFullscreen(loop)) {
        loop.ended = true; // the failed attempt has cleaned up after itself
        return false;
    }
    finishKeyFrame(state);
    return !loop.quitRequested;
}

int endGame(FrameLoop& loop) {
    if (!loop.ended) {
        closeWindow(*loop.state);
        loop.ended = true;
    }
    // Closing the window and Escape both end a normal game.
    return 0;
}

RenderOptions renderOptionsFrom(const Settings& settings) {
    RenderOptions options;
    options.backdrop =
        settings.backdrop == BackdropMode::wide ? BackdropFit::wide : BackdropFit::classic;
    return options;
}

int runGame(GameState& state) {
    const Settings settings = loadSettings();
    FrameLoop loop;
    if (!startGame(loop, state, renderOptionsFrom(settings))) {
        return endGame(loop);
    }
    startPads(settings.rumble);
    while (runLoopPass(loop)) {
    }
    return endGame(loop);
}

} // namespace zelvo
