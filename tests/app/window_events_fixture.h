// The window layer's test fixture: one real window and GL context on a private display for
// the whole suite, the game state its events land in, and real SDL events made to order.
#pragma once

#include "private_display.h"

#include "app/frame_loop.h"
#include "app/pads.h"
#include "app/window.h"
#include "app/window_proc.h"
#include "game/key_state.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zelvo::window_test {

inline GameState state;
inline testkit::PrivateDisplay display;
// What the frame loop owns beside the state: the window, the keyboard's routing and the pads.
inline GameWindow window;
inline KeyboardRouting keyboard;
inline Pads pads;

inline WindowInputs inputs() { return {window, keyboard, pads}; }

class WindowEvents : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testkit::startPrivateDisplay(display, "800x600x24"));
        ASSERT_TRUE(startVideo(desktopHost()));
        ASSERT_TRUE(
            openWindow(window, state, desktopHost(), startTitle, 800, 600, colourBits, false));
        startPads(pads, true);
    }
    static void TearDownTestSuite() {
        closeWindow(window, state);
        testkit::stopPrivateDisplay(display);
    }
    void SetUp() override {
        releaseAllKeys(state);
        state.isActive = true;
    }

    static Uint32 windowId() { return SDL_GetWindowID(window.window); }

    static SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode,
                              Uint16 mod = KMOD_NONE, Uint32 id = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = id != 0 ? id : windowId();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = keycode;
        event.key.keysym.mod = mod;
        return event;
    }
    static SDL_Event windowEvent(Uint8 what, Uint32 id = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = id != 0 ? id : windowId();
        event.window.event = what;
        return event;
    }
    static SDL_Event buttonEvent(Uint8 button) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = windowId();
        event.button.button = button;
        event.button.state = SDL_PRESSED;
        event.button.clicks = 1;
        return event;
    }
    static EventResult send(const SDL_Event& event) { return windowProc(state, event, inputs()); }
};

inline int heldCount() {
    int held = 0;
    for (const bool down : state.keys) {
        held += down ? 1 : 0;
    }
    return held;
}

} // namespace zelvo::window_test
