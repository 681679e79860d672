#include "window_proc.h"

#include "key_map.h"
#include "window.h"

#include "game/left_click.h"
#include "render/view_setup.h"

namespace zelvo {

namespace {

void recordKey(GameState& state, const SDL_KeyboardEvent& event) {
    const int key = keyCodeFor(event.keysym);
    if (key == noKey) {
        return;
    }
    if (event.type == SDL_KEYUP) {
        // A release always counts, Alt or not, so no key is left held.
        state.keys[key] = false;
        return;
    }
    // Keys pressed with Alt held belong to the desktop's shortcuts, not to the game.
    if ((event.keysym.mod & KMOD_ALT) == 0) {
        state.keys[key] = true;
    }
}

// A new window gets keys from the X server a moment before SDL hands it the keyboard focus;
// those keys carry no window. The game has one window at a time, so they are its keys.
bool isGameKey(const SDL_KeyboardEvent& event) {
    return event.windowID == 0 || isCurrentWindow(event.windowID);
}

void releaseAllKeys(GameState& state) { state.keys.fill(false); }

void resizeToDrawable() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(currentWindow(), &width, &height);
    resizeView(width, height);
}

EventResult onWindowEvent(GameState& state, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        state.isActive = false;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        state.isActive = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resizeToDrawable();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The key-up of a key held now goes to another window.
        releaseAllKeys(state);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        return EventResult::quit;
    default:
        break;
    }
    return EventResult::keepRunning;
}

} // namespace

EventResult windowProc(GameState& state, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return EventResult::quit;
    case SDL_WINDOWEVENT:
        if (!isCurrentWindow(event.window.windowID)) {
            return EventResult::keepRunning;
        }
        return onWindowEvent(state, event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (isGameKey(event.key)) {
            recordKey(state, event.key);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (isCurrentWindow(event.button.windowID) && event.button.button == SDL_BUTTON_LEFT) {
            countLeftClick(state);
        }
        break;
    default:
        break;
    }
    return EventResult::keepRunning;
}

} // namespace zelvo
