// The scenes whose frames are kept as reference pictures: every texture variant, the flash, the
// new-game panel, tilted, level and turned cameras, and a nearly full board.
#pragma once

#include "game/game_state.h"

#include <span>

namespace zelvo::testkit {

struct ReferenceScene {
    const char* name;                  // also the picture's file name, without ".png"
    void (*arrange)(GameState& state); // runs on the state initScene left
    int frames;                        // frames played; the last one is compared
};

std::span<const ReferenceScene> referenceScenes();

} // namespace zelvo::testkit
