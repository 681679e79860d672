// What happened in one frame of play, as plain data for whoever wants to answer it (the sound).
// The rules record; nothing in the game reads the list back, so it changes no rule.
#pragma once

#include <array>
#include <cstdint>

namespace zelvo {

enum class PlayEventKind : std::uint8_t {
    singleLanded,   // a one-cube block reached the landed layer at cell
    doubleLanded,   // a two-cube block reached the landed layer at cell
    squareCleared,  // the 3 x 3 square centred on cell was cleared
    ringBroken,     // the Target at cell turned its square into RingBlocks
    levelCompleted, // the board pass counted no Target
    boardDealt,     // a new board: after a completion, for a new game, or for a new context
    panelShown,     // the new-game panel appears
    panelWithdrawn, // the new-game panel goes
    textureChanged, // the texture variant changed
};

constexpr int playEventKindCount = 9;

// Events that belong to no cell carry this instead; entry 0 is a real, hidden entry.
constexpr int noEventCell = -1;

struct PlayEvent {
    PlayEventKind kind = PlayEventKind::boardDealt;
    int cell = noEventCell;

    friend bool operator==(const PlayEvent&, const PlayEvent&) = default;
};

// A fixed list: a frame that records more keeps the first ones and counts the rest.
constexpr int playEventCapacity = 32;

struct PlayEvents {
    std::array<PlayEvent, playEventCapacity> list{};
    int count = 0;
    int dropped = 0;
};

void recordPlayEvent(PlayEvents& events, PlayEventKind kind, int cell = noEventCell);

// Runs at the start of every frame.
void clearPlayEvents(PlayEvents& events);

} // namespace zelvo
