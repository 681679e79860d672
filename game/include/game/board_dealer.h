// Deals a random layout of obstacles and target groups into the landed layer.
#pragma once

#include "game/game_state.h"

namespace zelvo {

struct BoardLayout {
    int obstacleThreshold;
    int groupThreshold;
    int lowestCentre; // the highest accepted group centre is always highestCentre
};

constexpr int highestCentre = 739;

constexpr BoardLayout firstBoardLayout{156, 48, 45};
// Layouts of levels 1..4; entry 0 is unused so that the level indexes the table.
constexpr BoardLayout levelLayouts[5] = {
    {0, 0, 0}, {106, 40, 35}, {126, 50, 35}, {146, 46, 35}, {162, 56, 35},
};

// The eight ring cells around a group centre, as offsets in cells.
constexpr int ringOffsets[8] = {-29, -28, -27, -1, 1, 27, 28, 29};

// A complete target group: the Target at centre and its eight RingBlocks. The centre must lie
// in rows 2..27, as every dealt centre does.
void placeTargetGroup(Layer& layer, int centre);

// Replaces the whole landed layer, entries 0..784, and touches nothing else.
void dealBoard(GameState& state, const BoardLayout& layout);

} // namespace zelvo
