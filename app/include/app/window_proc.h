// Turns each SDL event into the game state changes it stands for.
#pragma once

#include "app/key_bindings.h"

#include "game/game_state.h"

#include <SDL.h>

namespace zelvo {

enum class EventResult { keepRunning, quit };

// Keys and pads fill the key-down table (through game/key_state.h), pads come and go, minimising
// pauses and restoring resumes, a resize sets the view, a left click takes its share of the input
// counter, closing the window quits. Events of a window already closed are ignored, except key
// releases, which always count.
EventResult windowProc(GameState& state, const SDL_Event& event);

// How the keyboard reaches the key-down table: each key by the player's bindings. While the
// options panel waits for a key to bind, the next press of a key that may be bound is taken
// instead of reaching the table; the other keys (Escape, Tab...) go on as they always do.
struct KeyboardRouting {
    KeyRoutes routes = routesFor(designBindings());
    bool awaitingKey = false;
    int awaitedKey = -1; // the key taken while waiting, -1 when none
};

EventResult windowProc(GameState& state, const SDL_Event& event, KeyboardRouting& keyboard);

} // namespace zelvo
