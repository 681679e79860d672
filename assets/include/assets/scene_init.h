// Prepares a freshly made rendering context for play.
#pragma once

#include "assets/context_resources.h"
#include "game/game_state.h"
#include "game/host.h"

namespace zelvo {

// Resets the game state, deals the first board, sets the fixed GL state, loads the pictures into
// the context's textures, defines the two eye-fixed lights and compiles the mesh lists. Needs a
// current context and the identity model-view matrix. Never fails: a missing picture only leaves
// its surface untextured.
bool initScene(GameState& state, Host& host, ContextResources& textures);

} // namespace zelvo
