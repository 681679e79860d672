/*
 * Turns a direction into an offset in a layer stored row by row, then applies it to the cursor and
 * to the falling block. Each has its own limits, so at an edge one may move while the other stays,
 * and the distance between them changes.
 */
#include "game/steering.h"

namespace zelvo {

namespace {

constexpr int lowestUpCell = boardColumns + 1;        // up moves only from row 2 on
// Cell 755 still moves down, to 783; cell 756, the end of row 27, does not.
constexpr int firstUnreachableDown = boardCells - 28; // 756: down moves only from below it

int offsetOf(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return -1;
    case Direction::Right:
        return 1;
    case Direction::Up:
        return -boardColumns;
    case Direction::Down:
        return boardColumns;
    }
    return 0;
}

// Sideways the cursor is clamped; vertically it stays put at its limit but is marked again.
void moveCursor(GameState& state, Direction direction) {
    Layer& marks = state.board.markLayer;
    int& cursor = state.cursorCell;
    if (direction == Direction::Left || direction == Direction::Right) {
        marks[cursor] = 0;
        cursor += offsetOf(direction);
        // Only the ends of the board stop a sideways step: left from 29 gives 28, the last cell of
        // the row above.
        cursor = cursor < 1 ? 1 : (cursor > boardCells ? boardCells : cursor);
    } else if (direction == Direction::Up ? cursor >= lowestUpCell
                                          : cursor < firstUnreachableDown) {
        marks[cursor] = 0;
        cursor += offsetOf(direction);
    }
    marks[cursor] = 1;
}

} // namespace

void moveFallingBlock(GameState& state, int offset) {
    if (state.pieceHeight < 1 || state.pieceHeight > fallLayerCount) {
        return;
    }
    const int from = state.pieceCell;
    const int to = from + offset;
    if (!isLayerEntry(from) || !isLayerEntry(to)) {
        return;
    }
    Layer& layer = layerAtHeight(state.board, state.pieceHeight);
    // The offset must not be 0, or the next line would erase the block just copied.
    layer[to] = layer[from];
    layer[from] = Empty;
    state.pieceCell = to;
}

void steerCursor(GameState& state, Direction direction) {
    moveCursor(state, direction);
    moveFallingBlock(state, offsetOf(direction));
}

} // namespace zelvo
