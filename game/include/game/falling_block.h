// The falling block's life: spawning over a random entry and one layer down per gravity step.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// Starts a block at height 10 over a random entry when none is in flight and the landed entry
// there is empty or a Target; a refused attempt is tried again next frame with a fresh draw.
void trySpawn(GameState& state);

// Frames a layer takes less for each step of the player's fall speed (more for a slower one).
// Only the threshold moves: fallDelay, which I and K change, stays the design's.
constexpr float fallSpeedStepFrames = 5.0f;

// Counts the frame and, once fallTimer exceeds fallDelay less the fall speed's frames, moves the
// block's layer one down. The step from height 1 writes the block into the landed layer.
void gravityTick(GameState& state);

} // namespace zelvo
