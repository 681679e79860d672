// The event translation of the real window layer: real SDL events, made to order, into the game
// state, with a real window and GL context on a private display.
#include "window_events_fixture.h"

#include "app/key_map.h"
#include "app/key_names.h"
#include "app/settings.h"
#include "game/key_codes.h"

#include <string>

namespace zelvo::window_test {
namespace {

constexpr int noEntry = -1;
constexpr SDL_Keycode cyrillicEf = 0x0444;  // the A key's letter on a Russian layout
constexpr SDL_Keycode cyrillicZhe = 0x0436; // the ; key's letter on a Russian layout

struct KeyCase {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    int entry; // the key-down entry it sets, or noEntry
    Uint16 mod = KMOD_NONE;
};

constexpr KeyCase keyCases[] = {
    {"US letter", SDL_SCANCODE_A, SDLK_a, 'A'},
    {"US digit", SDL_SCANCODE_3, SDLK_3, '3'},
    {"US zero", SDL_SCANCODE_0, SDLK_0, '0'},
    {"Cyrillic letter by position", SDL_SCANCODE_A, cyrillicEf, 'A'},
    {"Cyrillic key without a US letter", SDL_SCANCODE_SEMICOLON, cyrillicZhe, noEntry},
    {"AZERTY letter by its cap", SDL_SCANCODE_Q, SDLK_a, 'A'},
    {"AZERTY M beside L", SDL_SCANCODE_SEMICOLON, SDLK_m, 'M'},
    {"AZERTY digit row unshifted", SDL_SCANCODE_1, SDLK_AMPERSAND, '1'},
    {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, keyLeft},
    {"up arrow", SDL_SCANCODE_UP, SDLK_UP, keyUp},
    {"right arrow", SDL_SCANCODE_RIGHT, SDLK_RIGHT, keyRight},
    {"down arrow", SDL_SCANCODE_DOWN, SDLK_DOWN, keyDown},
    {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, keyEscape},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, keyF1},
    {"keypad digit is not a main-row digit", SDL_SCANCODE_KP_1, SDLK_KP_1, noEntry},
    {"keypad 4 without NumLock is left", SDL_SCANCODE_KP_4, SDLK_KP_4, keyLeft},
    {"keypad 8 without NumLock is up", SDL_SCANCODE_KP_8, SDLK_KP_8, keyUp},
    {"keypad 6 without NumLock is right", SDL_SCANCODE_KP_6, SDLK_KP_6, keyRight},
    {"keypad 2 without NumLock is down", SDL_SCANCODE_KP_2, SDLK_KP_2, keyDown},
    {"keypad 4 with NumLock is a digit", SDL_SCANCODE_KP_4, SDLK_KP_4, noEntry, KMOD_NUM},
    {"keypad 2 with NumLock is a digit", SDL_SCANCODE_KP_2, SDLK_KP_2, noEntry, KMOD_NUM},
    {"keypad 5 is no arrow", SDL_SCANCODE_KP_5, SDLK_KP_5, noEntry},
    {"arrow with NumLock on", SDL_SCANCODE_LEFT, SDLK_LEFT, keyLeft, KMOD_NUM},
    {"F10 has no entry", SDL_SCANCODE_F10, SDLK_F10, noEntry},
};

TEST_F(WindowEvents, KeysFillTheTableByGameKeyCodeUnderAnyLayout) {
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.name);
        send(keyEvent(SDL_KEYDOWN, c.scancode, c.keycode, c.mod));
        if (c.entry == noEntry) {
            EXPECT_EQ(heldCount(), 0);
            continue;
        }
        EXPECT_TRUE(state.keys[c.entry]);
        EXPECT_EQ(heldCount(), 1);
        finishKeyFrame(state); // held over a frame
        send(keyEvent(SDL_KEYUP, c.scancode, c.keycode, c.mod));
        EXPECT_EQ(heldCount(), 0);
    }
}

// Every key the settings file may name carries that name in SDL, and the key SDL calls so gives
// the game the code the name stands for; a Russian layout's letter on it changes nothing.
TEST_F(WindowEvents, EveryBindableKeyIsTheOneSDLNamesSo) {
    for (std::size_t i = 0; i < namedKeyCount(); ++i) {
        const NamedKey named = namedKey(i);
        const std::string name(named.name);
        SCOPED_TRACE(name);
        const SDL_Keycode keycode = SDL_GetKeyFromName(name.c_str());
        ASSERT_NE(keycode, SDLK_UNKNOWN);
        EXPECT_EQ(SDL_GetKeyName(keycode), name);
        SDL_Keysym keysym{};
        keysym.sym = keycode;
        keysym.scancode = SDL_GetScancodeFromKey(keycode);
        keysym.mod = KMOD_NUM; // so the keypad is no arrows
        EXPECT_EQ(keyCodeFor(keysym), named.key);
        keysym.sym = cyrillicZhe;
        EXPECT_EQ(keyCodeFor(keysym), named.key);
    }
}

// A bound key sets its action's entry, and the action's own key sets none.
TEST_F(WindowEvents, BoundKeysSetTheirActionsEntries) {
    KeyboardRouting keyboard;
    keyboard.routes =
        routesFor(parseSettings("key_jump = Space\nkey_colour = F5, Q\n").settings.keyBindings);
    const SDL_Event pressed[] = {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE),
                                 keyEvent(SDL_KEYDOWN, SDL_SCANCODE_M, SDLK_m),
                                 keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F5, SDLK_F5),
                                 keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Y, SDLK_y)};
    for (const SDL_Event& event : pressed) {
        windowProc(state, event, {window, keyboard, pads});
    }
    EXPECT_TRUE(state.keys['M']);
    EXPECT_TRUE(state.keys['Y']);
    EXPECT_EQ(heldCount(), 2);
    windowProc(state, keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE),
               {window, keyboard, pads});
    windowProc(state, keyEvent(SDL_KEYUP, SDL_SCANCODE_F5, SDLK_F5), {window, keyboard, pads});
    finishKeyFrame(state);
    EXPECT_EQ(heldCount(), 0);
}

TEST_F(WindowEvents, KeysPressedWithAltAreNotRecordedButAlwaysRelease) {
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d, KMOD_LALT));
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1, KMOD_RALT));
    EXPECT_EQ(heldCount(), 0);

    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT));
    finishKeyFrame(state);
    send(keyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LALT));
    EXPECT_FALSE(state.keys[keyLeft]);
}

// A key's release clears what its press set, whatever NumLock says by then.
TEST_F(WindowEvents, AKeypadArrowReleasesAfterNumLockChanges) {
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_4, SDLK_KP_4));
    finishKeyFrame(state);
    send(keyEvent(SDL_KEYUP, SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM));
    EXPECT_EQ(heldCount(), 0);
}

TEST_F(WindowEvents, LosingFocusReleasesEveryHeldKey) {
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT));
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_O, SDLK_o));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(heldCount(), 0);
}

TEST_F(WindowEvents, MinimisingPausesAndRestoringResumes) {
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(state.isActive);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)); // coming to the front alone is no restore
    EXPECT_FALSE(state.isActive);
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(state.isActive);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)); // a window in front does not pause
    EXPECT_TRUE(state.isActive);
}

// After F1 the closed window's last events still arrive; they must not touch the new game.
TEST_F(WindowEvents, EventsOfAClosedWindowAreIgnored) {
    const Uint32 closedId = windowId() + 1000;
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, closedId));
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED, closedId));
    EXPECT_TRUE(state.keys[keyUp]);
    EXPECT_TRUE(state.isActive);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_CLOSE, closedId)), EventResult::keepRunning);
}

// Closing a window makes SDL release the keys held in it under the closed window's id, and it
// then swallows the real release in the new window: that release is the only one there is.
TEST_F(WindowEvents, AReleaseCountsWhicheverWindowItNames) {
    const Uint32 closedId = windowId() + 1000;
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_I, SDLK_i));
    finishKeyFrame(state);
    send(keyEvent(SDL_KEYUP, SDL_SCANCODE_I, SDLK_i, KMOD_NONE, closedId));
    EXPECT_FALSE(state.keys['I']);
    send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_O, SDLK_o, KMOD_NONE, closedId));
    EXPECT_FALSE(state.keys['O']) << "a press in a closed window is no press in the game";
}

// Keys that reach a new window before SDL has given it the keyboard focus carry no window;
// an F1 pressed then must still toggle.
TEST_F(WindowEvents, KeysBeforeTheFocusArrivesCount) {
    SDL_Event down = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1);
    down.key.windowID = 0;
    send(down);
    EXPECT_TRUE(state.keys[keyF1]);
    finishKeyFrame(state);
    SDL_Event up = keyEvent(SDL_KEYUP, SDL_SCANCODE_F1, SDLK_F1);
    up.key.windowID = 0;
    send(up);
    EXPECT_FALSE(state.keys[keyF1]);
}

TEST_F(WindowEvents, ClosingTheWindowQuits) {
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_CLOSE)), EventResult::quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit), EventResult::quit);
}

// One step of input: a press or release of key, or the end of a frame's checks.
enum class Step { down, up, frame, focusLost, end };

struct TapCase {
    const char* name;
    Step steps[8];
    bool heldAtChecks; // the entry as the next frame's checks see it
    bool heldAfter;    // and once that frame is over
};

// Everything after the last listed frame is one batch of events drained before a frame.
constexpr TapCase tapCases[] = {
    {"tap within one batch", {Step::down, Step::up, Step::end}, true, false},
    {"two taps within one batch",
     {Step::down, Step::up, Step::down, Step::up, Step::end},
     true,
     false},
    {"tap then pressed again", {Step::down, Step::up, Step::down, Step::end}, true, true},
    {"held, released in the next batch",
     {Step::down, Step::frame, Step::up, Step::end},
     false,
     false},
    {"held, repeated and released in one batch",
     {Step::down, Step::frame, Step::down, Step::up, Step::end},
     false,
     false},
    {"held over a frame", {Step::down, Step::frame, Step::end}, true, true},
    {"tap, then the focus goes", {Step::down, Step::up, Step::focusLost, Step::end}, false, false},
};

void play(const TapCase& c, SDL_Event (*event)(Step), void (*frame)()) {
    for (const Step step : c.steps) {
        if (step == Step::end) {
            return;
        }
        if (step == Step::frame) {
            frame();
        } else {
            windowProc(state, event(step), inputs());
        }
    }
}

TEST_F(WindowEvents, ATapCountsForOneFrameAndHeldKeysAreUnchanged) {
    for (const TapCase& c : tapCases) {
        SCOPED_TRACE(c.name);
        releaseAllKeys(state);
        play(
            c,
            [](Step step) {
                if (step == Step::focusLost) {
                    return windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                }
                const Uint32 type = step == Step::down ? SDL_KEYDOWN : SDL_KEYUP;
                return keyEvent(type, SDL_SCANCODE_LEFT, SDLK_LEFT);
            },
            [] { finishKeyFrame(state); });
        EXPECT_EQ(state.keys[keyLeft], c.heldAtChecks);
        finishKeyFrame(state);
        EXPECT_EQ(state.keys[keyLeft], c.heldAfter);
    }
}

// Real SDL events through the game's own loop pass: a press and its release queued together
// still reach the frame's checks.
FrameLoop loopReadyToPlay() {
    FrameLoop loop;
    loop.state = &state;
    loop.window = window; // the loop plays in the suite's window, which the suite closes
    startPacing(loop.pacer);
    runLoopPass(loop); // whatever was queued before is drained
    return loop;
}

void queueTap(SDL_Event down, SDL_Event up) {
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
}

TEST_F(WindowEvents, EscapeTappedBetweenTwoFramesQuits) {
    FrameLoop loop = loopReadyToPlay();
    queueTap(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
             keyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
    EXPECT_FALSE(runLoopPass(loop));
    EXPECT_FALSE(state.keys[keyEscape]);
}

TEST_F(WindowEvents, AControlTappedBetweenTwoFramesActsOnceAndIsReleased) {
    FrameLoop loop = loopReadyToPlay();
    state.textureSet = 2;
    state.inputTimer = 8; // Y acts on the next count
    queueTap(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Y, SDLK_y),
             keyEvent(SDL_KEYUP, SDL_SCANCODE_Y, SDLK_y));
    ASSERT_TRUE(runLoopPass(loop));
    EXPECT_EQ(state.textureSet, 3);
    EXPECT_FALSE(state.keys['Y']) << "the release applies after that frame";
    state.inputTimer = 8;
    ASSERT_TRUE(runLoopPass(loop));
    EXPECT_EQ(state.textureSet, 3);
}

struct ClickCase {
    int clickMode;
    int inputTimer;
    Uint8 button;
    int clicks;
    int clickModeAfter;
    int inputTimerAfter;
};

constexpr ClickCase clickCases[] = {
    {1, 0, SDL_BUTTON_LEFT, 3, 2, 0},   {2, 0, SDL_BUTTON_LEFT, 3, 0, 0},
    {1, 0, SDL_BUTTON_LEFT, 2, 1, 2},   {1, 2, SDL_BUTTON_LEFT, 1, 2, 0},
    {5, 0, SDL_BUTTON_LEFT, 3, 5, 0},   {1, 0, SDL_BUTTON_RIGHT, 3, 1, 0},
    {1, 0, SDL_BUTTON_MIDDLE, 3, 1, 0},
};

// A right click is a tap of Tab for the options panel, and leaves the game's counter alone.
TEST_F(WindowEvents, ARightClickTapsTab) {
    state.inputTimer = 3;
    send(buttonEvent(SDL_BUTTON_RIGHT));
    EXPECT_TRUE(state.keys[keyTab]);
    EXPECT_TRUE(state.keyBook.pressedThisFrame[keyTab]);
    EXPECT_EQ(heldCount(), 1);
    EXPECT_EQ(state.inputTimer, 3);
    finishKeyFrame(state);
    EXPECT_EQ(heldCount(), 0);
}

TEST_F(WindowEvents, LeftClicksTakeTheirShareOfTheInputCounter) {
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.clickMode << " timer " << c.inputTimer
                                        << " button " << int(c.button));
        state.clickMode = c.clickMode;
        state.inputTimer = c.inputTimer;
        for (int i = 0; i < c.clicks; ++i) {
            send(buttonEvent(c.button));
        }
        EXPECT_EQ(state.clickMode, c.clickModeAfter);
        EXPECT_EQ(state.inputTimer, c.inputTimerAfter);
    }
}

} // namespace
} // namespace zelvo::window_test
