// The pad tests' game: one state fed by SDL's real joystick system, a plain stick mapped from
// the environment before the pads start, and virtual pads plugged in and out while it runs.
#pragma once

#include "virtual_pad.h"

#include "app/pads.h"
#include "app/window_proc.h"
#include "game/game_state.h"
#include "game/key_state.h"

#include <gtest/gtest.h>

namespace zelvo::testkit {

extern GameState state;
extern Pads padsInPlay;         // the game's pads, as the frame loop holds them
extern VirtualPad unknownStick; // plugged in before the game starts, mapped from the environment

// One pass of the loop: the events, the keyboard controls, then the end of the frame's key
// checks, after which a release arriving with its press is applied.
void runFrame();

// A pass that checks no key: the events and the end of the frame.
void drainEvents();

int heldCount();

// What the pad tests' events reach: no window, the design's keys and the game's pads.
WindowInputs inputs();

class PadInput : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Plugs pad n in while the game runs and lets the game see it.
    VirtualPad& plugIn(int n);

    VirtualPad pads[maxPads + 1];
    int padsBefore = 0;
};

} // namespace zelvo::testkit
