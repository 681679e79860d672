/*
 * Picks at most one rumble cue from the frame's events and sends its pulse to the pads. A finished
 * level is tested first, so it wins over a square cleared in the same frame.
 */
#include "app/rumble.h"

#include "app/pads.h"

namespace zelvo {

namespace {

struct Pulse {
    Uint16 low;  // the heavy motor
    Uint16 high; // the light motor
    Uint32 milliseconds;
};

constexpr Pulse squarePulse = {0x2000, 0x4000, 90};
constexpr Pulse levelPulse = {0x6000, 0x8000, 400};

bool hasEvent(const PlayEvents& events, PlayEventKind kind) {
    // Only the first count entries belong to this frame.
    for (int i = 0; i < events.count; ++i) {
        if (events.list[static_cast<std::size_t>(i)].kind == kind) {
            return true;
        }
    }
    return false;
}

} // namespace

RumbleCue rumbleCueOf(const PlayEvents& events) {
    // Both events must be in the same list: levelCompleted without boardDealt falls through to the
    // square test.
    if (hasEvent(events, PlayEventKind::levelCompleted) &&
        hasEvent(events, PlayEventKind::boardDealt)) {
        return RumbleCue::levelCompleted;
    }
    if (hasEvent(events, PlayEventKind::squareCleared)) {
        return RumbleCue::squareCleared;
    }
    return RumbleCue::none;
}

void rumbleForFrame(const Pads& pads, const GameState& state) {
    switch (rumbleCueOf(state.events)) {
    case RumbleCue::squareCleared:
        pulsePads(pads, squarePulse.low, squarePulse.high, squarePulse.milliseconds);
        break;
    case RumbleCue::levelCompleted:
        pulsePads(pads, levelPulse.low, levelPulse.high, levelPulse.milliseconds);
        break;
    case RumbleCue::none:
        break;
    }
}

} // namespace zelvo
