// Turns each SDL event into the game state changes it stands for.
#pragma once

#include "app/key_bindings.h"
#include "app/pads.h"
#include "app/window.h"

#include "game/game_state.h"

#include <SDL.h>

#include <array>
#include <cstdint>

namespace zelvo {

enum class EventResult { keepRunning, quit };

// How the keyboard reaches the key-down table: each key by the player's bindings. While the
// options panel waits for a key to bind, the next press of a key that may be bound is taken
// instead of reaching the table; the other keys (Escape, Tab...) go on as they always do.
struct KeyboardRouting {
    KeyRoutes routes = routesFor(designBindings());
    // The game key each physical key's press set, plus one (0: none), so that its release
    // clears that same entry even if NumLock or the layout changed while it was held.
    std::array<std::uint16_t, SDL_NUM_SCANCODES> pressedAt{};
    bool awaitingKey = false;
    int awaitedKey = -1; // the key taken while waiting, -1 when none
};

// What the window's events reach beside the game record; the frame loop owns each of them.
struct WindowInputs {
    const GameWindow& window;
    KeyboardRouting& keyboard;
    Pads& pads;
};

// Keys and pads fill the key-down table (through game/key_state.h), pads come and go, minimising
// pauses and restoring resumes, a resize sets the view, a left click takes its share of the input
// counter, a right click taps Tab (the options panel), closing the window quits. Events of a window already closed are ignored, except key
// releases, which always count.
EventResult windowProc(GameState& state, const SDL_Event& event, const WindowInputs& inputs);

} // namespace zelvo
