// A scripted player for writing replay timelines: it plays the rules frame by frame and writes
// every key it presses or releases as a timeline line, so the headless runner plays the same
// game. It steers each falling block to a chosen cell with the arrow keys.
#pragma once

#include "game/game_state.h"

#include <array>
#include <functional>
#include <memory>
#include <ostream>

namespace zelvo {

// Picks the cell the next falling block should land on; 0 leaves the block alone.
using GoalChooser = std::function<CellIndex(const GameState&)>;

class Pilot {
public:
    explicit Pilot(std::ostream& timeline);

    const GameState& state() const { return *state_; }
    int frame() const { return frame_; }

    // Plays one frame with the given keys held (all others released).
    void play(std::initializer_list<int> held = {});

    void idle(int frames);
    void hold(int key, int frames);
    // Holds the key until the state shows its effect, then lets go. False if it never does.
    bool holdUntil(int key, const std::function<bool(const GameState&)>& done, int limit);
    // Waits for a block, steers it to the chosen cell and lets it land. True when it landed on
    // the chosen cell.
    bool land(const GoalChooser& choose);

private:
    std::unique_ptr<GameState> state_;
    std::array<bool, keyCount> held_{};
    std::ostream& timeline_;
    int frame_ = 0;
};

// The Target nearest the falling block (fewest steps), 0 if none is left.
CellIndex nearestTarget(const GameState& state);

} // namespace zelvo
