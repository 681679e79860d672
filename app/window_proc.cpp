#include "app/window_proc.h"

#include "app/key_map.h"
#include "app/key_names.h"
#include "app/pads.h"
#include "app/window.h"

#include "game/key_codes.h"
#include "game/key_state.h"
#include "game/left_click.h"
#include "render/view_setup.h"

#include <array>
#include <cstdint>

namespace zelvo {

namespace {

bool isScancode(SDL_Scancode scancode) { return scancode >= 0 && scancode < SDL_NUM_SCANCODES; }

// Waiting for a key to bind, a bindable key is taken; false for any other key.
bool takeAwaitedKey(KeyboardRouting& keyboard, int key) {
    if (!keyboard.awaitingKey || keyName(key).empty()) {
        return false;
    }
    keyboard.awaitedKey = key;
    keyboard.awaitingKey = false;
    return true;
}

void recordPress(GameState& state, const SDL_Keysym& keysym, KeyboardRouting& keyboard) {
    // Keys pressed with Alt held belong to the desktop's shortcuts, not to the game.
    const int physical = keyCodeFor(keysym);
    if (physical == noKey || (keysym.mod & KMOD_ALT) != 0 || takeAwaitedKey(keyboard, physical)) {
        return;
    }
    const int key = routedKey(keyboard.routes, physical);
    if (key == noKey) {
        return;
    }
    if (isScancode(keysym.scancode)) {
        keyboard.pressedAt[keysym.scancode] = static_cast<std::uint16_t>(key + 1);
    }
    pressKey(state, key);
}

// A release always counts, Alt or not, so no key is left held.
void recordRelease(GameState& state, const SDL_Keysym& keysym, KeyboardRouting& keyboard) {
    int key = routedKey(keyboard.routes, keyCodeFor(keysym));
    if (isScancode(keysym.scancode) && keyboard.pressedAt[keysym.scancode] != 0) {
        key = keyboard.pressedAt[keysym.scancode] - 1;
        keyboard.pressedAt[keysym.scancode] = 0;
    }
    if (key != noKey) {
        releaseKey(state, key);
    }
}

// A new window gets keys from the X server a moment before SDL hands it the keyboard focus;
// those keys carry no window. The game has one window at a time, so they are its keys.
bool isGameKeyPress(const GameWindow& window, const SDL_KeyboardEvent& event) {
    return event.windowID == 0 || isCurrentWindow(window, event.windowID);
}

// A held F2 or F3 switches once, not at the keyboard's repeat rate.
bool isHeldSwitch(const SDL_KeyboardEvent& event) {
    const int key = keyCodeFor(event.keysym);
    return event.repeat != 0 && (key == keyF2 || key == keyF3);
}

// Releases count whichever window they name: closing a window makes SDL release the keys held
// in it, with the closed window's id, and it then drops the real release that follows in the
// new window.
void recordKey(GameState& state, const SDL_KeyboardEvent& event, const WindowInputs& inputs) {
    if (event.type == SDL_KEYUP) {
        recordRelease(state, event.keysym, inputs.keyboard);
    } else if (isGameKeyPress(inputs.window, event) && !isHeldSwitch(event)) {
        recordPress(state, event.keysym, inputs.keyboard);
    }
}

// The right button, which plays no part in the game, opens and closes the options panel as Tab
// does, so the mouse alone reaches every option.
void tapTab(GameState& state) {
    if (!state.keys[keyTab]) {
        pressKey(state, keyTab);
        releaseKey(state, keyTab);
    }
}

void releaseEveryKey(GameState& state, KeyboardRouting& keyboard) {
    keyboard.pressedAt.fill(0);
    releaseAllKeys(state);
}

void resizeToDrawable(const GameWindow& window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.window, &width, &height);
    resizeView(width, height);
}

EventResult onWindowEvent(GameState& state, const SDL_WindowEvent& event,
                          const WindowInputs& inputs) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        state.isActive = false;
        listenToPads(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        state.isActive = true;
        listenToPads(true);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resizeToDrawable(inputs.window);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The key-up of a key held now goes to another window, and pads are not heard there.
        releaseEveryKey(state, inputs.keyboard);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        return EventResult::quit;
    default:
        break;
    }
    return EventResult::keepRunning;
}

} // namespace

EventResult windowProc(GameState& state, const SDL_Event& event, const WindowInputs& inputs) {
    switch (event.type) {
    case SDL_QUIT:
        return EventResult::quit;
    case SDL_WINDOWEVENT:
        if (!isCurrentWindow(inputs.window, event.window.windowID)) {
            return EventResult::keepRunning;
        }
        return onWindowEvent(state, event.window, inputs);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        recordKey(state, event.key, inputs);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        onPadEvent(inputs.pads, state, event);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (!isCurrentWindow(inputs.window, event.button.windowID)) {
            break;
        }
        if (event.button.button == SDL_BUTTON_LEFT) {
            countLeftClick(state);
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            tapTab(state);
        }
        break;
    default:
        break;
    }
    return EventResult::keepRunning;
}

} // namespace zelvo
