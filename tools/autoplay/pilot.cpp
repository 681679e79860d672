/*
 * Plays the game's own rules one frame at a time and records the key changes that drive them. Each
 * frame goes through play, which writes and applies the differences from the keys held before,
 * then runs the rules once. Waiting, holding and steering are loops around it, so state and
 * timeline stay in step.
 */
#include "pilot.h"

#include "game/key_codes.h"
#include "game/key_state.h"
#include "game/logic_frame.h"

#include <cstdlib>

namespace zelvo {

namespace {

// Cells count from 1, row by row: cell boardColumns ends row 0 and the next one starts row 1.
int rowOf(CellIndex c) { return (c - 1) / boardColumns; }
int columnOf(CellIndex c) { return (c - 1) % boardColumns; }

const char* keyName(int key) {
    switch (key) {
    case keyLeft:
        return "LEFT";
    case keyRight:
        return "RIGHT";
    case keyUp:
        return "UP";
    case keyDown:
        return "DOWN";
    default:
        // The buffer is shared, so a returned letter lasts only until the next call that names a
        // letter.
        static char letter[2]{};
        letter[0] = static_cast<char>(key);
        return letter;
    }
}

// The arrow that brings the block one step nearer the goal: columns first, then rows.
int arrowToward(CellIndex from, CellIndex goal) {
    if (from < 1) {
        return keyRight;
    }
    if (columnOf(goal) != columnOf(from)) {
        return columnOf(goal) < columnOf(from) ? keyLeft : keyRight;
    }
    if (rowOf(goal) != rowOf(from)) {
        return rowOf(goal) < rowOf(from) ? keyUp : keyDown;
    }
    return 0;
}

} // namespace

Pilot::Pilot(std::ostream& timeline) : state_(std::make_unique<GameState>()), timeline_(timeline) {
    initGameState(*state_);
}

void Pilot::play(std::initializer_list<int> held) {
    ++frame_;
    std::array<bool, keyCount> wanted{};
    for (int key : held) {
        wanted[key] = true;
    }
    // Only changes are written: a key held for 100 frames gives one down line, and its up line
    // comes with the first frame that leaves it out.
    for (int key = 0; key < keyCount; ++key) {
        if (wanted[key] != held_[key]) {
            timeline_ << frame_ << (wanted[key] ? " down " : " up ") << keyName(key) << "\n";
            if (wanted[key]) {
                pressKey(*state_, key);
            } else {
                releaseKey(*state_, key);
            }
        }
    }
    held_ = wanted;
    runLogicFrame(*state_, 0, 0);
}

void Pilot::idle(int frames) {
    for (int i = 0; i < frames; ++i) {
        play();
    }
}

void Pilot::hold(int key, int frames) {
    for (int i = 0; i < frames; ++i) {
        play({key});
    }
}

bool Pilot::holdUntil(int key, const std::function<bool(const GameState&)>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        play({key});
        if (done(*state_)) {
            return true;
        }
    }
    return false;
}

bool Pilot::land(const GoalChooser& choose) {
    while (state_->pieceHeight == 0) {
        play();
    }
    // The goal is chosen once per block and kept until it lands, while the arrow is worked out
    // anew each frame.
    const CellIndex goal = choose(*state_);
    while (state_->pieceHeight != 0) {
        const int arrow = goal == 0 ? 0 : arrowToward(state_->pieceCell, goal);
        if (arrow == 0) {
            play();
        } else {
            play({arrow});
        }
    }
    return state_->pieceCell == goal;
}

CellIndex nearestTarget(const GameState& state) {
    CellIndex best = 0;
    int bestSteps = 0;
    const CellIndex from = state.pieceCell < 1 ? 1 : state.pieceCell;
    for (CellIndex c = 1; c <= boardCells; ++c) {
        if (state.board.landedLayer[c] != Target) {
            continue;
        }
        const int steps = std::abs(rowOf(c) - rowOf(from)) + std::abs(columnOf(c) - columnOf(from));
        // Only strictly fewer steps replace the best, so of two equally near Targets the lower
        // cell wins.
        if (best == 0 || steps < bestSteps) {
            best = c;
            bestSteps = steps;
        }
    }
    return best;
}

} // namespace zelvo
