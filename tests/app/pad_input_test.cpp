// Game controllers as a second keyboard, played with SDL's real virtual joysticks: plugged in
// and out while the game runs, their controls turned into the game's own key entries.
#include "pad_fixture.h"

#include "app/pads.h"
#include "app/window_proc.h"

#include "game/key_codes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zelvo {
namespace {

using testkit::drainEvents;
using testkit::heldCount;
using testkit::PadInput;
using testkit::padsInPlay;
using testkit::runFrame;
using testkit::state;
using testkit::unknownStick;
using testkit::VirtualPad;

// Counts are relative to padsBefore because the suite's own stick is already connected. plugIn
// drains the events itself; after detachPad the test must, since the game learns of the removal
// from an event.
TEST_F(PadInput, PadsComeAndGoWhileTheGameRuns) {
    plugIn(0);
    EXPECT_EQ(connectedPadCount(padsInPlay), padsBefore + 1);
    plugIn(1);
    EXPECT_EQ(connectedPadCount(padsInPlay), padsBefore + 2);
    testkit::detachPad(pads[0]);
    drainEvents();
    EXPECT_EQ(connectedPadCount(padsInPlay), padsBefore + 1);
}

// Entries index state.keys from 0 up, so a negative number cannot be a real one.
constexpr int noEntry = -1;

// Selects the helper that moves the control; a stick's range has two sides, a trigger's one.
enum class Touch { button, stick, trigger };

// One control at one push. A stick axis takes two rows with opposite signs, since its two
// directions set different entries.
struct ControlCase {
    const char* name;
    Touch touch;
    // An SDL button number or an SDL axis number, depending on touch.
    int control;
    double push; // for a stick, -1..1; for a trigger 0..1
    int entry;   // the one key entry it sets, or noEntry
};

// Written from the controls as a player learns them, not from the game's own table.
constexpr ControlCase controlCases[] = {
    {"D-pad left", Touch::button, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, keyLeft},
    {"D-pad right", Touch::button, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, keyRight},
    {"D-pad up", Touch::button, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, keyUp},
    {"D-pad down", Touch::button, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1, keyDown},
    {"left stick left", Touch::stick, SDL_CONTROLLER_AXIS_LEFTX, -1, keyLeft},
    {"left stick right", Touch::stick, SDL_CONTROLLER_AXIS_LEFTX, 1, keyRight},
    {"left stick up", Touch::stick, SDL_CONTROLLER_AXIS_LEFTY, -1, keyUp},
    {"left stick down", Touch::stick, SDL_CONTROLLER_AXIS_LEFTY, 1, keyDown},
    {"left shoulder turns left", Touch::button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, 'O'},
    {"right shoulder turns right", Touch::button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1, 'P'},
    {"left trigger tilts up", Touch::trigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, 'I'},
    {"right trigger tilts down", Touch::trigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, 'K'},
    {"right stick left turns left", Touch::stick, SDL_CONTROLLER_AXIS_RIGHTX, -1, 'O'},
    {"right stick right turns right", Touch::stick, SDL_CONTROLLER_AXIS_RIGHTX, 1, 'P'},
    {"right stick up tilts up", Touch::stick, SDL_CONTROLLER_AXIS_RIGHTY, -1, 'I'},
    {"right stick down tilts down", Touch::stick, SDL_CONTROLLER_AXIS_RIGHTY, 1, 'K'},
    {"A", Touch::button, SDL_CONTROLLER_BUTTON_A, 1, '1'},
    {"B", Touch::button, SDL_CONTROLLER_BUTTON_B, 1, '2'},
    {"X", Touch::button, SDL_CONTROLLER_BUTTON_X, 1, '3'},
    {"Y", Touch::button, SDL_CONTROLLER_BUTTON_Y, 1, '4'},
    {"Back", Touch::button, SDL_CONTROLLER_BUTTON_BACK, 1, 'Y'},
    {"Start", Touch::button, SDL_CONTROLLER_BUTTON_START, 1, 'D'},
    {"right stick click", Touch::button, SDL_CONTROLLER_BUTTON_RIGHTSTICK, 1, 'M'},
    {"left stick click", Touch::button, SDL_CONTROLLER_BUTTON_LEFTSTICK, 1, 'T'},
    {"Guide holds Tab, the options panel's key", Touch::button, SDL_CONTROLLER_BUTTON_GUIDE, 1,
     keyTab},
    {"Misc does nothing", Touch::button, SDL_CONTROLLER_BUTTON_MISC1, 1, noEntry},
    {"paddle does nothing", Touch::button, SDL_CONTROLLER_BUTTON_PADDLE1, 1, noEntry},
    {"touchpad does nothing", Touch::button, SDL_CONTROLLER_BUTTON_TOUCHPAD, 1, noEntry},
};

// A push of 0 puts any kind of control back to rest, so callers release buttons, sticks and
// triggers alike. For a button, any other push means down, and the axis made from its number is
// not used.
void touch(VirtualPad& pad, Touch how, int control, double push) {
    const auto axis = static_cast<SDL_GameControllerAxis>(control);
    switch (how) {
    case Touch::button:
        testkit::setButton(pad, control, push != 0.0);
        break;
    case Touch::stick:
        testkit::setStick(pad, axis, push);
        break;
    case Touch::trigger:
        testkit::setTrigger(pad, axis, push);
        break;
    }
}

// Escape and F1 are never among them: nothing on a pad quits or leaves the window.
TEST_F(PadInput, EveryControlPressesItsOwnKeyAndReleasesIt) {
    // One pad serves all the rows, so each row must end with nothing held or it would spoil the
    // next one's count.
    VirtualPad& pad = plugIn(0);
    for (const ControlCase& c : controlCases) {
        SCOPED_TRACE(c.name);
        touch(pad, c.touch, c.control, c.push);
        drainEvents();
        // A control without an entry must leave the whole key table empty, not merely miss some
        // expected key.
        if (c.entry == noEntry) {
            EXPECT_EQ(heldCount(), 0);
        } else {
            // The two checks work together: the expected entry is down, and a count of 1 shows
            // that the control set no other.
            EXPECT_TRUE(state.keys[c.entry]);
            EXPECT_EQ(heldCount(), 1);
        }
        touch(pad, c.touch, c.control, 0.0);
        // SDL holds back a Guide release that comes within a quarter second of its press and
        // sends it later, so the release is waited for.
        const Uint32 start = SDL_GetTicks();
        // The body runs before the first check, so an ordinary release is seen in one pass. The
        // five-second limit makes a release that does not come fail the check below instead of
        // hanging the test, and the unsigned subtraction stays right if the tick counter wraps.
        do {
            drainEvents();
        } while (heldCount() != 0 && SDL_GetTicks() - start < 5000);
        EXPECT_EQ(heldCount(), 0);
    }
}

// A sequence of pushes on one control. pushes and held run in parallel and must be equally long;
// the order matters, because the same push may count as held or not depending on what came before.
struct DeadZoneCase {
    const char* name;
    Touch touch;
    int control;
    int entry;
    std::vector<double> pushes;
    std::vector<bool> held; // after each push
};

// In the first case 0.23 is too little to press, 0.27 presses, 0.22 keeps the hold, 0.18 lets go,
// and 0.24 then does not press again though 0.22 was enough to hold. In the second, 0.5 lies on
// the opposite side of the axis and so lets go of up. The trigger does the same between its own
// limits: 0.27 keeps the hold, but 0.29 after 0.23 does not press.
const DeadZoneCase deadZoneCases[] = {
    {"stick presses past a quarter, lets go below a fifth",
     Touch::stick,
     SDL_CONTROLLER_AXIS_LEFTX,
     keyRight,
     {0.23, 0.27, 0.22, 0.25, 0.18, 0.24, 1.0, 0.0},
     {false, true, true, true, false, false, true, false}},
    {"the other way on the same axis",
     Touch::stick,
     SDL_CONTROLLER_AXIS_LEFTY,
     keyUp,
     {-0.23, -0.27, -0.22, 0.5, -0.9, -0.18},
     {false, true, true, false, true, false}},
    {"trigger presses past three tenths, lets go below a quarter",
     Touch::trigger,
     SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
     'K',
     {0.28, 0.32, 0.27, 0.23, 0.29, 1.0, 0.0},
     {false, true, true, false, false, true, false}},
};

TEST_F(PadInput, SticksAndTriggersPressPastTheirDeadZoneAndLetGoALittleInside) {
    VirtualPad& pad = plugIn(0);
    for (const DeadZoneCase& c : deadZoneCases) {
        for (std::size_t i = 0; i < c.pushes.size(); ++i) {
            // The message names the push as well as the case, since a failure depends on its place
            // in the sequence.
            SCOPED_TRACE(testing::Message() << c.name << ", push " << c.pushes[i]);
            touch(pad, c.touch, c.control, c.pushes[i]);
            drainEvents();
            EXPECT_EQ(state.keys[c.entry], c.held[i]);
        }
        // A case may end away from rest, as the second does at -0.18, so the control is centred
        // before the next one.
        touch(pad, c.touch, c.control, 0.0);
        drainEvents();
    }
}

constexpr int startCell = 300;
// One frame beyond the fourth move at frame 20 and short of a fifth at 25, so a rate that is
// slightly off changes the list.
constexpr int heldFrames = 21;

// The frames, counted from 1, in which the cursor moved while the input was held.
std::vector<int> movingFrames(const std::function<void(bool)>& hold) {
    // The cursor and the timer start alike in each run; otherwise the frame lists of different
    // inputs could not be compared.
    state.cursorCell = startCell;
    state.pieceHeight = 0;
    state.inputTimer = 0;
    std::vector<int> frames;
    // This only changes the input. The game takes it in when runFrame polls, so frame 1 is the
    // first that can act on it.
    hold(true);
    for (int frame = 1; frame <= heldFrames; ++frame) {
        const int before = state.cursorCell;
        runFrame();
        if (state.cursorCell != before) {
            frames.push_back(frame);
        }
    }
    hold(false);
    // Takes in the release without running the keyboard controls, so the cursor stays where the
    // last counted frame left it and the next run starts with the key up.
    drainEvents();
    return frames;
}

// Fields not set here stay zero, so the event is not a repeat and names no window.
SDL_Event keyboardKey(bool down, SDL_Scancode scancode, SDL_Keycode keycode) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    return event;
}

SDL_Event rightArrow(bool down) { return keyboardKey(down, SDL_SCANCODE_RIGHT, SDLK_RIGHT); }

// The keyboard's run comes first and is the reference for the other two. Its events are pushed
// into SDL's queue, so they reach the game through the same polling as the pad's.
TEST_F(PadInput, AHeldDpadOrStickMovesTheCursorAtTheKeyboardsRate) {
    VirtualPad& pad = plugIn(0);
    const std::vector<int> byKeyboard = movingFrames([](bool down) {
        SDL_Event event = rightArrow(down);
        SDL_PushEvent(&event);
    });
    // A held arrow moves the cursor on every fifth frame, and the first move also waits until
    // frame 5.
    EXPECT_EQ(byKeyboard, (std::vector<int>{5, 10, 15, 20}));
    const std::vector<int> byDpad = movingFrames(
        [&](bool down) { testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, down); });
    EXPECT_EQ(byDpad, byKeyboard);
    const std::vector<int> byStick = movingFrames(
        [&](bool down) { testkit::setStick(pad, SDL_CONTROLLER_AXIS_LEFTX, down ? 0.8 : 0.0); });
    EXPECT_EQ(byStick, byKeyboard);
    // movingFrames resets the cursor each time, so this is the stick's run alone: four moves of
    // one cell to the right.
    EXPECT_EQ(state.cursorCell, startCell + 4);
}

// The pushes lie just inside the pressing limits of the dead zone cases: the sticks reach at most
// 0.22 of the 0.25 needed, the triggers 0.27 of 0.3.
TEST_F(PadInput, AStickRestingInsideItsDeadZoneMovesNothing) {
    VirtualPad& pad = plugIn(0);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_LEFTX, -0.2);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_LEFTY, 0.22);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0.21);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_RIGHTY, -0.2);
    testkit::setTrigger(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.27);
    testkit::setTrigger(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.25);
    state.cursorCell = startCell;
    // A copy taken before the frames run, so that cursor, camera and fall delay can be compared
    // without knowing their values.
    const GameState before = state;
    // Twelve times the five frames a held arrow needs for a move, so even a slow drift would show.
    for (int frame = 0; frame < 60; ++frame) {
        runFrame();
    }
    EXPECT_EQ(heldCount(), 0);
    EXPECT_EQ(state.cursorCell, before.cursorCell);
    EXPECT_EQ(state.cameraYaw, before.cameraYaw);
    EXPECT_EQ(state.cameraPitch, before.cameraPitch);
    EXPECT_EQ(state.fallDelay, before.fallDelay);
    // SetUp zeroed the timer, so it must not have begun to count either.
    EXPECT_EQ(state.inputTimer, 0);
}

TEST_F(PadInput, UnpluggingLetsGoOfAllThePadHeldAndNothingTheKeyboardHolds) {
    VirtualPad& pad = plugIn(0);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_LEFTY, -1.0);
    testkit::setTrigger(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0);
    // Keyboard events are handed straight to windowProc, while the pad's changes wait for
    // drainEvents. Right ends up held by both devices, Y by the keyboard alone.
    windowProc(state, keyboardKey(true, SDL_SCANCODE_RIGHT, SDLK_RIGHT), testkit::inputs());
    windowProc(state, keyboardKey(true, SDL_SCANCODE_Y, SDLK_y), testkit::inputs());
    drainEvents();
    ASSERT_EQ(heldCount(), 6);

    testkit::detachPad(pad);
    drainEvents();
    EXPECT_EQ(connectedPadCount(padsInPlay), padsBefore);
    EXPECT_TRUE(state.keys[keyRight]); // still held on the keyboard
    EXPECT_TRUE(state.keys['Y']);
    EXPECT_EQ(heldCount(), 2);
    // The keys went down in a frame that drainEvents has since ended, so their release takes
    // effect at once and needs no further end of frame.
    windowProc(state, keyboardKey(false, SDL_SCANCODE_RIGHT, SDLK_RIGHT), testkit::inputs());
    windowProc(state, keyboardKey(false, SDL_SCANCODE_Y, SDLK_y), testkit::inputs());
    EXPECT_EQ(heldCount(), 0);
}

// Both orders on one entry: first the key lets go while the pad holds, then the pad lets go while
// the key holds. The entry clears when the last holder is gone.
TEST_F(PadInput, AKeyReleaseLeavesThePadsHoldAndThePadsReleaseTheKeys) {
    VirtualPad& pad = plugIn(0);
    windowProc(state, keyboardKey(true, SDL_SCANCODE_RIGHT, SDLK_RIGHT), testkit::inputs());
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    drainEvents();
    windowProc(state, keyboardKey(false, SDL_SCANCODE_RIGHT, SDLK_RIGHT), testkit::inputs());
    EXPECT_TRUE(state.keys[keyRight]);
    windowProc(state, keyboardKey(true, SDL_SCANCODE_RIGHT, SDLK_RIGHT), testkit::inputs());
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    drainEvents();
    EXPECT_TRUE(state.keys[keyRight]);
    windowProc(state, keyboardKey(false, SDL_SCANCODE_RIGHT, SDLK_RIGHT), testkit::inputs());
    EXPECT_FALSE(state.keys[keyRight]);
}

// Pads share the keyboard's taps: a press and its release between two frames count for one.
TEST_F(PadInput, APadButtonTappedBetweenTwoFramesCountsForOne) {
    VirtualPad& pad = plugIn(0);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    // Has SDL read the pad while the button is down, so that the press becomes an event of its own
    // before the release replaces it.
    SDL_PumpEvents();
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_START, false);
    SDL_Event event;
    // Polls by hand because drainEvents would also end the frame, and the tap would be over before
    // it could be checked.
    while (SDL_PollEvent(&event) != 0) {
        windowProc(state, event, testkit::inputs());
    }
    // Both events have been handled by now, yet the key still reads as down, so that this frame's
    // controls can see it; finishKeyFrame then applies the waiting release.
    EXPECT_TRUE(state.keys['D']);
    finishKeyFrame(state);
    EXPECT_FALSE(state.keys['D']);
}

// The D-pad and the stick both press the arrows, the trigger and the right stick both K.
TEST_F(PadInput, AControlLettingGoLeavesAnotherOfTheSamePadHolding) {
    VirtualPad& pad = plugIn(0);
    // Two entries with two holders each: Right by the D-pad and the left stick, K by the right
    // trigger and the right stick.
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_LEFTX, 1.0);
    testkit::setTrigger(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_RIGHTY, 1.0);
    drainEvents();
    // One holder of each entry lets go here and the other further down, so an entry cleared by the
    // first release would be caught in between.
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.0);
    testkit::setTrigger(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0);
    drainEvents();
    EXPECT_TRUE(state.keys[keyRight]);
    EXPECT_TRUE(state.keys['K']);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_RIGHTY, 0.0);
    drainEvents();
    EXPECT_EQ(heldCount(), 0);
}

TEST_F(PadInput, TwoPadsAtOnceEachHoldTheirOwn) {
    VirtualPad& first = plugIn(0);
    VirtualPad& second = plugIn(1);
    ASSERT_EQ(connectedPadCount(padsInPlay), padsBefore + 2);
    testkit::setButton(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    testkit::setButton(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    testkit::setButton(second, SDL_CONTROLLER_BUTTON_A, true);
    drainEvents();
    // Both pads hold Right, so the first one's release must not clear it.
    testkit::setButton(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    drainEvents();
    EXPECT_TRUE(state.keys[keyRight]); // the second pad still holds it
    EXPECT_TRUE(state.keys['1']);

    // The new press and the unplugging are handled in one drain, which shows that removing the
    // second pad clears its own holds and not the first pad's.
    testkit::setButton(first, SDL_CONTROLLER_BUTTON_Y, true);
    testkit::detachPad(second);
    drainEvents();
    // The first pad let go of Right earlier, so the second was its last holder.
    EXPECT_FALSE(state.keys[keyRight]);
    EXPECT_FALSE(state.keys['1']);
    EXPECT_TRUE(state.keys['4']); // the first pad plays on
    EXPECT_EQ(connectedPadCount(padsInPlay), padsBefore + 1);
}

// One more pad than the game plays with waits until another goes, then takes its place.
TEST_F(PadInput, APadBeyondTheLastSlotWaitsForOneToFree) {
    // Both the number of free slots and the index of the pad that finds none. With four slots and
    // one pad already there it is 3: pads 0 to 2 fill the slots and pad 3 waits. The fixture has
    // one pad more than maxPads, so the index exists even if none was connected before.
    const int extra = maxPads - padsBefore;
    for (int n = 0; n <= extra; ++n) {
        plugIn(n);
    }
    // The count stops at the limit although one more pad is plugged in.
    EXPECT_EQ(connectedPadCount(padsInPlay), maxPads);
    VirtualPad& waiting = pads[extra];
    testkit::setButton(waiting, SDL_CONTROLLER_BUTTON_A, true);
    drainEvents();
    EXPECT_FALSE(state.keys['1']);
    testkit::detachPad(pads[0]);
    drainEvents();
    // The count is the same as before the unplugging, because the waiting pad has taken the freed
    // slot.
    EXPECT_EQ(connectedPadCount(padsInPlay), maxPads);
    // A was pressed while the pad had no slot, so it is let go first and the check uses B, a fresh
    // press made after the pad came into play.
    testkit::setButton(waiting, SDL_CONTROLLER_BUTTON_A, false);
    drainEvents();
    testkit::setButton(waiting, SDL_CONTROLLER_BUTTON_B, true);
    drainEvents();
    EXPECT_TRUE(state.keys['2']);
}

// Without a window, the window's own events cannot be sent; the game's active flag stands for
// minimising here, and the window test sends the real events.
TEST_F(PadInput, WhileMinimisedPadPressesAreIgnoredButReleasesCount) {
    VirtualPad& pad = plugIn(0);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    // The press is taken in while the game is still active, so that there is a held key for the
    // later release to clear.
    drainEvents();
    state.isActive = false;
    // A release and two new presses arrive together while inactive. An empty key table then proves
    // both halves: Start's release counted, and neither A nor the stick was taken.
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_START, false);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_A, true);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_LEFTX, 1.0);
    drainEvents();
    EXPECT_EQ(heldCount(), 0);

    // Back in play, what was pressed meanwhile acts only when pressed again.
    state.isActive = true;
    // A and the stick are still physically held here, but becoming active again must not pick them
    // up.
    drainEvents();
    EXPECT_EQ(heldCount(), 0);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_A, false);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_B, true);
    drainEvents();
    EXPECT_TRUE(state.keys['2']);
    // The stick is still pushed over, so a count of 1 also shows that it has not begun to act.
    EXPECT_EQ(heldCount(), 1);
}

// Pairs a button number of the plain joystick, before any mapping, with the key entry it should
// set.
struct StickButton {
    int joystickButton;
    int entry;
};

// Follows from the fixture's mapping: joystick button 3 is A, and A sets '1'; button 0 is Y, which
// sets '4'. The numbers run opposite to the usual order, so ignoring the mapping would give the
// wrong keys.
constexpr StickButton unknownStickButtons[] = {{3, '1'}, {2, '2'}, {1, '3'}, {0, '4'}};

TEST_F(PadInput, APadSdlDoesNotKnowPlaysThroughTheMappingInTheEnvironment) {
    // The stick is plugged in once for the whole suite; if the game did not take it as a pad, the
    // checks below would mean nothing, so the test stops here.
    ASSERT_GE(padsBefore, 1);
    for (const StickButton& b : unknownStickButtons) {
        SCOPED_TRACE(b.joystickButton);
        testkit::setButton(unknownStick, b.joystickButton, true);
        drainEvents();
        EXPECT_TRUE(state.keys[b.entry]);
        // The count also shows that the previous button's entry was released.
        EXPECT_EQ(heldCount(), 1);
        testkit::setButton(unknownStick, b.joystickButton, false);
        drainEvents();
    }
    // This is the joystick's own axis 1, which the mapping makes the left stick's vertical axis;
    // the cast merely fits the helper's parameter type. A push of -1 is up.
    testkit::setStick(unknownStick, static_cast<SDL_GameControllerAxis>(1), -1.0);
    drainEvents();
    EXPECT_TRUE(state.keys[keyUp]);
    testkit::setStick(unknownStick, static_cast<SDL_GameControllerAxis>(1), 0.0);
    drainEvents();
    EXPECT_EQ(heldCount(), 0);
}

} // namespace
} // namespace zelvo
