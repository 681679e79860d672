// The landing guide: the cell the falling block will land on, shown over whatever stands there,
// and the landed ring blocks told apart from single blocks by a tint.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace zelvo {

struct GuideColour {
    std::uint8_t r, g, b;
};

// Two bands, so that one of them stands out from any colour under it: a light core inside a
// dark rim.
constexpr GuideColour guideCore{255, 255, 0};
constexpr GuideColour guideRim{0, 0, 0};

// Under the board's matrix, once the board is drawn: a drop line from the falling block down to
// its cell, and the cell's outline and centre over everything on it. Nothing while no block
// falls or the block is on the hidden entry.
void drawLandingGuide(const GameState& state);

// Around the drawing of the landed ring blocks: on, they are lit in a tint; off, as designed.
void tintRingBlocks(bool on);

} // namespace zelvo
