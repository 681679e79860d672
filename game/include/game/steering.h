// Cursor and falling-block moves shared by the arrow keys and the mouse.
#pragma once

#include "game/game_state.h"

namespace zelvo {

enum class Direction { Left, Right, Up, Down };

// Moves the cursor one cell or row within its limits (left stops at 1, right at 784, up only
// from rows 2..28, down only from cells below 756), moves its mark, and carries the falling
// block by the same offset whether or not the cursor moved.
void steerCursor(GameState& state, Direction direction);

// Carries the falling block by an offset in its layer. A step that would leave entries 0..784
// leaves the block and pieceCell where they are.
void moveFallingBlock(GameState& state, int offset);

} // namespace zelvo
