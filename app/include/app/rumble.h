// The pads answer what happens on the board: a short, light pulse when a square clears and a
// longer, stronger one when a level is completed and its next board dealt.
#pragma once

#include "app/pads.h"

#include "game/game_state.h"

namespace zelvo {

enum class RumbleCue { none, squareCleared, levelCompleted };

// What the frame just drawn asks of the pads, read from the events it recorded. A completion
// counts in the frame that deals the next board; one that waits on the new-game panel for a
// level deals none, and the pads stay still.
RumbleCue rumbleCueOf(const PlayEvents& events);

// Runs once after every drawn frame.
void rumbleForFrame(const Pads& pads, const GameState& state);

} // namespace zelvo
