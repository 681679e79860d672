#include "autoplay_scripts.h"

#include "game/key_codes.h"
#include "pilot.h"

#include <array>
#include <cstring>

namespace zelvo {

namespace {

constexpr int tail = 60; // frames played after the event a script is for

int targetsLeft(const GameState& state) {
    int count = 0;
    for (CellIndex c = 1; c <= boardCells; ++c) {
        count += state.board.landedLayer[c] == Target ? 1 : 0;
    }
    return count;
}

// A Target whose ring can be broken from the left: the cells a square centred two to its left
// needs are empty and on the same rows.
CellIndex breakableTarget(const GameState& state) {
    const Layer& landed = state.board.landedLayer;
    for (CellIndex t = 1; t <= boardCells; ++t) {
        const int column = (t - 1) % boardColumns;
        if (landed[t] != Target || column < 4 || t + 26 > boardCells || t - 31 < 1) {
            continue;
        }
        bool empty = true;
        for (int offset : {-31, -30, -3, 26, -2, -32, -4, 25}) {
            empty = empty && landed[t + offset] == Empty;
        }
        if (empty) {
            return t;
        }
    }
    return 0;
}

// Lands one block on a Target (its ring clears as a square), then builds a square two cells to
// the left of another Target whose clearing takes the left side of that ring away.
bool squareAndRing(Pilot& pilot, std::ostream& log) {
    pilot.hold(keyOf('K'), 100); // slower falls leave time to steer anywhere
    while (!pilot.land(nearestTarget)) {
    }
    log << "square cleared by frame " << pilot.frame() << "\n";
    const CellIndex t = breakableTarget(pilot.state());
    if (t == 0) {
        log << "no Target to break\n";
        return false;
    }
    for (int offset : {-31, -30, -3, 26, -2}) {
        while (!pilot.land([&](const GameState&) { return t + offset; })) {
        }
    }
    pilot.idle(2);
    const bool broken = pilot.state().board.landedLayer[t] == RingBlock;
    log << "ring at " << t << (broken ? " broken" : " not broken") << " by frame " << pilot.frame()
        << "\n";
    pilot.idle(tail);
    return broken;
}

// Lands on the nearest Target until four levels are complete: 1, 2, 3, 4 and back to 1.
bool levelsRoundTrip(Pilot& pilot, std::ostream& log) {
    int completions = 0;
    int level = pilot.state().level;
    while (completions < 4 && pilot.frame() < 40000) {
        pilot.land(nearestTarget);
        if (pilot.state().level != level) {
            level = pilot.state().level;
            ++completions;
            log << "level " << level << " from frame " << pilot.frame() << "\n";
        }
    }
    pilot.idle(tail);
    return completions == 4 && level == 1;
}

// Asks for a new game with D while one Target is left, lands on it with no level chosen, then
// chooses level 2.
bool levelZeroCompletion(Pilot& pilot, std::ostream& log) {
    while (targetsLeft(pilot.state()) > 1) {
        pilot.land(nearestTarget);
    }
    pilot.holdUntil(
        keyOf('D'), [](const GameState& s) { return s.regenPending == 1 && s.level == 0; }, 20);
    while (targetsLeft(pilot.state()) > 0) {
        pilot.land(nearestTarget);
    }
    log << "level 0 completed by frame " << pilot.frame() << "\n";
    pilot.idle(30);
    pilot.holdUntil(
        keyOf('2'), [](const GameState& s) { return s.regenPending == 0; }, 20);
    pilot.idle(tail);
    return targetsLeft(pilot.state()) > 0;
}

constexpr std::array<AutoplayScript, 3> scripts{{
    {"square_and_ring", "a square cleared on a Target, then a ring broken from its left",
     squareAndRing},
    {"levels_round_trip", "levels 1, 2, 3 and 4 completed, back to level 1", levelsRoundTrip},
    {"level0_completion", "the last Target cleared while D waits for a level, then 2 chosen",
     levelZeroCompletion},
}};

} // namespace

std::span<const AutoplayScript> autoplayScripts() { return scripts; }

const AutoplayScript* findAutoplayScript(const char* name) {
    for (const AutoplayScript& s : scripts) {
        if (std::strcmp(s.name, name) == 0) {
            return &s;
        }
    }
    return nullptr;
}

int runAutoplayScript(const AutoplayScript& script, std::ostream& events, std::ostream& log) {
    Pilot pilot(events);
    if (!script.play(pilot, log)) {
        return -1;
    }
    return pilot.frame();
}

} // namespace zelvo
