// Rumble from the frame's events, felt through SDL's real virtual joysticks: which events are
// cues, how strong each pulse is on every pad, and the setting that keeps the motors still.
#include "pad_fixture.h"

#include "app/pads.h"
#include "app/rumble.h"

#include "game/play_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace zelvo {
namespace {

using testkit::PadInput;
using testkit::padsInPlay;
using testkit::state;
using testkit::VirtualPad;

struct CueCase {
    const char* name;
    std::vector<PlayEventKind> events;
    RumbleCue cue;
};

// In these rows levelCompleted gives its cue when boardDealt is in the same frame; either one
// alone expects none. When a square and a completed level share a frame, the level's cue wins, and
// two squares still make a single cue.
const CueCase cueCases[] = {
    {"a quiet frame", {}, RumbleCue::none},
    {"a landing", {PlayEventKind::singleLanded}, RumbleCue::none},
    {"a cleared square", {PlayEventKind::squareCleared}, RumbleCue::squareCleared},
    {"two squares in one frame",
     {PlayEventKind::squareCleared, PlayEventKind::squareCleared},
     RumbleCue::squareCleared},
    {"the last ring cleared completes the level",
     {PlayEventKind::squareCleared, PlayEventKind::levelCompleted, PlayEventKind::panelShown,
      PlayEventKind::boardDealt, PlayEventKind::panelWithdrawn},
     RumbleCue::levelCompleted},
    {"an empty board while the panel waits for a level",
     {PlayEventKind::levelCompleted},
     RumbleCue::none},
    {"a new game dealt from the panel", {PlayEventKind::boardDealt}, RumbleCue::none},
    {"a broken ring", {PlayEventKind::ringBroken}, RumbleCue::none},
};

TEST_F(PadInput, ClearedSquaresAndCompletedLevelsAreTheRumbleCues) {
    for (const CueCase& c : cueCases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the events of one row cannot add to the next row's cue.
        PlayEvents events;
        for (const PlayEventKind kind : c.events) {
            recordPlayEvent(events, kind, 100);
        }
        EXPECT_EQ(rumbleCueOf(events), c.cue);
    }
}

// Clears first because state.events is shared and outlives each call; a square left from an
// earlier step would otherwise still be among this frame's events.
void setEvents(std::initializer_list<PlayEventKind> kinds) {
    clearPlayEvents(state.events);
    for (const PlayEventKind kind : kinds) {
        recordPlayEvent(state.events, kind);
    }
}

// Ends the pulse under way, so that the next one reaches the motors anew.
void stopRumble(VirtualPad& pad) { SDL_JoystickRumble(pad.joystick, 0, 0, 0); }

TEST_F(PadInput, EveryPadRumblesLightlyForASquareAndHarderForALevel) {
    VirtualPad& first = plugIn(0);
    VirtualPad& second = plugIn(1);
    setEvents({PlayEventKind::squareCleared});
    rumbleForFrame(padsInPlay, state);
    EXPECT_EQ(first.rumble.calls, 1);
    EXPECT_EQ(second.rumble.calls, 1);
    // A copy, not a reference: stopping the pulse goes through the same callback and overwrites
    // the pad's record with zero strengths.
    const testkit::RumbleRecord square = first.rumble;
    // Either motor alone may carry the pulse. The sum is computed as int, so two Uint16 strengths
    // cannot wrap round to 0.
    EXPECT_GT(square.low + square.high, 0);
    stopRumble(first);

    // boardDealt has to come along, since levelCompleted by itself is no cue.
    setEvents({PlayEventKind::levelCompleted, PlayEventKind::boardDealt});
    rumbleForFrame(padsInPlay, state);
    EXPECT_GT(first.rumble.low, square.low);
    EXPECT_GT(first.rumble.high, square.high);
    stopRumble(first);

    // Read after the stop, which the record counts as a call of its own, so that a later
    // difference could come only from the landing.
    const int calls = first.rumble.calls;
    setEvents({PlayEventKind::singleLanded});
    rumbleForFrame(padsInPlay, state);
    EXPECT_EQ(first.rumble.calls, calls);
}

TEST_F(PadInput, RumbleTurnedOffInTheSettingsStaysStill) {
    VirtualPad& pad = plugIn(0);
    startPads(padsInPlay, false);
    setEvents({PlayEventKind::levelCompleted, PlayEventKind::boardDealt});
    rumbleForFrame(padsInPlay, state);
    setEvents({PlayEventKind::squareCleared});
    rumbleForFrame(padsInPlay, state);
    EXPECT_EQ(pad.rumble.calls, 0);
    // Puts rumble back on in the shared padsInPlay for later tests. The check above is an EXPECT,
    // so this line runs even when that check fails.
    startPads(padsInPlay, true);
}

} // namespace
} // namespace zelvo
