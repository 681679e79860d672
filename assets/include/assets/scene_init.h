// Prepares a freshly made rendering context for play.
#pragma once

#include "assets/context_resources.h"
#include "game/host.h"

namespace zelvo {

// Sets the fixed GL state, loads the pictures into the context's textures, defines the two
// eye-fixed lights and compiles the mesh lists. Needs a current context and the identity
// model-view matrix. Cannot fail: a missing picture only leaves its surface untextured. The game
// state is not touched; whoever makes a context for play resets it first (initGameState).
void initScene(Host& host, ContextResources& textures);

} // namespace zelvo
