#include "pad_fixture.h"

#include "app/pads.h"
#include "app/window.h"
#include "app/window_proc.h"

#include "game/key_controls.h"

#include <SDL.h>

#include <cstdlib>

namespace zelvo::testkit {

GameState state;
Pads padsInPlay;
VirtualPad unknownStick;

namespace {

// A virtual joystick's id: bus 0x00ff, the name's checksum (0000 matches any name), vendor 0x1234
// and product 0x5678 low byte first, and the virtual driver's letter 'v'. The mapping turns the
// buttons round: joystick button 3 is A, 0 is Y.
constexpr const char* unknownStickMapping =
    "ff000000341200007856000000007600,Zelvo test stick,a:b3,b:b2,x:b1,y:b0,leftx:a0,lefty:a1";

// The pad tests have no window: every window event names one already closed.
GameWindow noWindow;
KeyboardRouting keyboard;

} // namespace

WindowInputs inputs() { return {noWindow, keyboard, padsInPlay}; }

void runFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        windowProc(state, event, inputs());
    }
    applyKeyControls(state);
    finishKeyFrame(state);
}

void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        windowProc(state, event, inputs());
    }
    finishKeyFrame(state);
}

int heldCount() {
    int held = 0;
    for (const bool down : state.keys) {
        held += down ? 1 : 0;
    }
    return held;
}

void PadInput::SetUpTestSuite() {
    // SDL reads the mappings of the environment when its joystick system starts. The stick
    // is plugged in before the game's controllers start, so it is there from the first.
    setenv("SDL_GAMECONTROLLERCONFIG", unknownStickMapping, 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    ASSERT_TRUE(attachUnknownStick(unknownStick, "Zelvo test stick"));
    startPads(padsInPlay, true);
    drainEvents();
}

void PadInput::SetUp() {
    drainEvents();
    releaseAllKeys(state);
    state.isActive = true;
    state.inputTimer = 0;
    padsBefore = connectedPadCount(padsInPlay);
}

void PadInput::TearDown() {
    for (VirtualPad& pad : pads) {
        if (pad.joystick != nullptr) {
            detachPad(pad);
        }
    }
    drainEvents();
}

VirtualPad& PadInput::plugIn(int n) {
    EXPECT_TRUE(attachPad(pads[n], "Zelvo virtual pad"));
    drainEvents();
    return pads[n];
}

} // namespace zelvo::testkit
