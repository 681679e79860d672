// Turns each SDL event into the game state changes it stands for.
#pragma once

#include "game/game_state.h"

#include <SDL.h>

namespace zelvo {

enum class EventResult { keepRunning, quit };

// Keys and pads fill the key-down table (through game/key_state.h), pads come and go, minimising
// pauses and restoring resumes, a resize sets the view, a left click takes its share of the input
// counter, closing the window quits. Events of a window already closed are ignored, except key
// releases, which always count.
EventResult windowProc(GameState& state, const SDL_Event& event);

} // namespace zelvo
