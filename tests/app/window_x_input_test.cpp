// The window layer under real X input: keys from xdotool, a resize, the context the window
// has, and a virtual pad, on the same window and private display as the event tests.
#include "virtual_pad.h"
#include "window_events_fixture.h"

#include "app/settings.h"
#include "game/key_codes.h"
#include "game/key_controls.h"
#include "game/pause.h"
#include "tools/offscreen/offscreen_context.h"

#include <GL/gl.h>
// After the test framework: it brings the X headers and their macros.
#include <SDL_syswm.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace zelvo::window_test {
namespace {

// Real X input from xdotool on the private display.
bool xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

bool focusGameWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window.window, &info) != SDL_TRUE) {
        return false;
    }
    return xdotool("windowfocus --sync " + std::to_string(info.info.x11.window));
}

// Hands the real events to the game batch by batch, as the loop passes do, until `done` holds
// at a frame's checks, within a bound.
template <typename Done>
bool drainUntil(Done done) {
    const Uint64 giveUp = SDL_GetTicks64() + testkit::xWaitLimitMilliseconds;
    SDL_Event event;
    while (SDL_GetTicks64() < giveUp) {
        while (SDL_PollEvent(&event) != 0) {
            windowProc(state, event, inputs());
        }
        if (done()) {
            return true;
        }
        finishKeyFrame(state);
        SDL_Delay(5);
    }
    return false;
}

// The same with the player's bindings.
template <typename Done>
bool drainUntil(KeyboardRouting& keyboard, Done done) {
    const Uint64 giveUp = SDL_GetTicks64() + testkit::xWaitLimitMilliseconds;
    SDL_Event event;
    while (SDL_GetTicks64() < giveUp) {
        while (SDL_PollEvent(&event) != 0) {
            windowProc(state, event, {window, keyboard, pads});
        }
        if (done()) {
            return true;
        }
        finishKeyFrame(state);
        SDL_Delay(5);
    }
    return false;
}

struct BoundKeyCase {
    const char* xKey; // as xdotool names it
    const char* line; // of the settings file
    int entry;        // the key-down entry it sets
    int unboundEntry; // the entry its own action had, which the key must leave alone
};

const BoundKeyCase boundKeyCases[] = {
    {"q", "key_turn_left = Q", 'O', 'Q'},
    {"o", "key_colour = O", 'Y', 'O'},
    {"space", "key_jump = Left, Space", 'M', keyLeft},
    {"Shift_L", "key_tilt_down = Left Shift", 'K', 'K'},
    {"bracketleft", "key_level_2 = [", '2', '2'},
    {"KP_Add", "key_board = Keypad +", 'N', 'N'},
    {"Up", "key_down = Up", keyDown, keyUp},
};

// Real key presses reach the action the file binds them to, and nothing else.
TEST_F(WindowEvents, ABoundKeySetsItsActionsEntry) {
    ASSERT_TRUE(focusGameWindow());
    for (const BoundKeyCase& c : boundKeyCases) {
        SCOPED_TRACE(c.line);
        KeyboardRouting keyboard;
        keyboard.routes = routesFor(parseSettings(c.line).settings.keyBindings);
        ASSERT_TRUE(xdotool(std::string("keydown ") + c.xKey));
        ASSERT_TRUE(drainUntil(keyboard, [&] { return state.keys[c.entry]; }));
        if (c.unboundEntry != c.entry) {
            EXPECT_FALSE(state.keys[c.unboundEntry]);
        }
        EXPECT_EQ(heldCount(), 1);
        ASSERT_TRUE(xdotool(std::string("keyup ") + c.xKey));
        EXPECT_TRUE(drainUntil(keyboard, [] { return heldCount() == 0; }));
    }
}

// Q bound to turning left turns the camera as O did; O then does nothing. X delivers the keys
// in order, so once Q's entry is down, O's press has been handled too.
TEST_F(WindowEvents, AReboundKeyActsAndItsOldKeyIsFree) {
    ASSERT_TRUE(focusGameWindow());
    KeyboardRouting keyboard;
    keyboard.routes = routesFor(parseSettings("key_turn_left = Q\n").settings.keyBindings);
    const float yaw = state.cameraYaw;
    ASSERT_TRUE(xdotool("keydown o"));
    ASSERT_TRUE(xdotool("keydown q"));
    ASSERT_TRUE(drainUntil(keyboard, [] { return state.keys['O']; }));
    EXPECT_EQ(heldCount(), 1);
    state.inputTimer = 0;
    for (int frame = 0; frame < 5; ++frame) { // the turn's threshold of held frames
        applyKeyControls(state);
    }
    EXPECT_FLOAT_EQ(state.cameraYaw, yaw + 3.0f);
    ASSERT_TRUE(xdotool("keyup o"));
    ASSERT_TRUE(xdotool("keyup q"));
    EXPECT_TRUE(drainUntil(keyboard, [] { return heldCount() == 0; }));
}

// Waiting for a key to bind, the options panel takes the next bindable press, which sets no
// entry; Escape is not taken and goes on as Escape.
TEST_F(WindowEvents, AnAwaitedKeyIsTakenAndEscapeIsNot) {
    ASSERT_TRUE(focusGameWindow());
    KeyboardRouting keyboard;
    keyboard.awaitingKey = true;
    ASSERT_TRUE(xdotool("key Escape"));
    ASSERT_TRUE(drainUntil(keyboard, [] { return state.keys[keyEscape]; }));
    EXPECT_TRUE(keyboard.awaitingKey);
    finishKeyFrame(state);
    ASSERT_TRUE(xdotool("key p"));
    ASSERT_TRUE(drainUntil(keyboard, [&] { return keyboard.awaitedKey != -1; }));
    EXPECT_EQ(keyboard.awaitedKey, 'P');
    EXPECT_FALSE(keyboard.awaitingKey);
    EXPECT_FALSE(state.keys['P']);
    drainUntil(keyboard, [] { return true; });
}

// I held while F1 makes a new window, then let go there: the camera must stop tilting.
TEST_F(WindowEvents, AKeyHeldThroughANewWindowIsReleasedWhenLetGo) {
    ASSERT_TRUE(focusGameWindow());
    ASSERT_TRUE(xdotool("keydown i"));
    ASSERT_TRUE(drainUntil([] { return state.keys['I']; }));
    finishKeyFrame(state);
    closeWindow(window, state);
    ASSERT_TRUE(openWindow(window, state, desktopHost(), startTitle, 800, 600, colourBits, false));
    ASSERT_TRUE(focusGameWindow());
    ASSERT_TRUE(xdotool("keyup i"));
    EXPECT_TRUE(drainUntil([] { return !state.keys['I']; }));
}

// What xprop, as a window manager reads them, prints of two of the window's properties, in a
// UTF-8 locale: "WM_NAME(TYPE) = "..."" a line.
std::string titleProperties() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window.window, &info) != SDL_TRUE) {
        return "";
    }
    const std::string command = "LC_ALL=C.UTF-8 xprop -id " + std::to_string(info.info.x11.window) +
                                " WM_NAME _NET_WM_NAME";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            out += buffer;
        }
        pclose(pipe);
    }
    return out;
}

// Both titles the game gives its windows, in both title properties: the old one in the type
// the X conventions give a text of its characters.
TEST_F(WindowEvents, BothTitlePropertiesHoldTheTitle) {
    struct Case {
        const char* title;
        const char* oldStyleTypes; // a pattern of the types WM_NAME may have
    };
    const Case cases[] = {
        {startTitle, "(COMPOUND_TEXT|UTF8_STRING)"},
        {toggledTitle, "STRING"},
    };
    for (const Case& c : cases) {
        closeWindow(window, state);
        ASSERT_TRUE(openWindow(window, state, desktopHost(), c.title, 800, 600, colourBits, false));
        const std::string quoted = std::string(" = \"") + c.title + "\"\n";
        const std::regex expected(std::string("WM_NAME\\(") + c.oldStyleTypes + "\\)" + quoted +
                                  "_NET_WM_NAME\\(UTF8_STRING\\)" + quoted);
        const std::string seen = titleProperties();
        EXPECT_TRUE(std::regex_match(seen, expected)) << seen;
    }
    closeWindow(window, state);
    ASSERT_TRUE(openWindow(window, state, desktopHost(), startTitle, 800, 600, colourBits, false));
}

// The X server's own keypad keys (the ones marked 4 and 8), NumLock off as a new server
// starts, then on.
TEST_F(WindowEvents, TheKeypadSteersWithNumLockOffOnly) {
    ASSERT_TRUE(focusGameWindow());
    ASSERT_TRUE(xdotool("keydown KP_Left"));
    EXPECT_TRUE(drainUntil([] { return state.keys[keyLeft]; }));
    ASSERT_TRUE(xdotool("keyup KP_Left"));
    EXPECT_TRUE(drainUntil([] { return heldCount() == 0; }));

    ASSERT_TRUE(xdotool("key Num_Lock"));
    ASSERT_TRUE(xdotool("keydown KP_Up"));
    const Uint64 quietUntil = SDL_GetTicks64() + 300;
    drainUntil([quietUntil] { return heldCount() != 0 || SDL_GetTicks64() > quietUntil; });
    EXPECT_EQ(heldCount(), 0);
    ASSERT_TRUE(xdotool("keyup KP_Up"));
    ASSERT_TRUE(xdotool("key Num_Lock"));
    drainUntil([] { return true; });
}

// One quick tap on the X keyboard, with responsive keys: the frame's key checks that first see it
// move the cursor one cell, and the frames after it none, however the press and its release
// fall into batches of events.
TEST_F(WindowEvents, AQuickTapOfRightMovesOneCellWithResponsiveKeys) {
    ASSERT_TRUE(focusGameWindow());
    state.responsiveKeys = true;
    state.inputTimer = 0;
    state.cursorCell = 400;
    ASSERT_TRUE(xdotool("key Right"));
    const bool moved = drainUntil([] {
        applyKeyControls(state);
        return state.cursorCell != 400;
    });
    EXPECT_TRUE(moved);
    EXPECT_EQ(state.cursorCell, 401);
    finishKeyFrame(state);
    EXPECT_TRUE(drainUntil([] { return heldCount() == 0; }));
    for (int frame = 0; frame < 10; ++frame) {
        applyKeyControls(state);
        finishKeyFrame(state);
    }
    EXPECT_EQ(state.cursorCell, 401) << "one tap, one cell";
    state.responsiveKeys = false;
}

// The keys the options panel and the pause answer, pressed on the X server's own keyboard.
TEST_F(WindowEvents, PauseTabAndEnterReachTheGameAsTheirOwnKeys) {
    struct Case {
        const char* xKey;
        int key;
    };
    const Case cases[] = {
        {"Pause", keyPause}, {"Tab", keyTab}, {"Return", keyEnter}, {"KP_Enter", keyEnter}};
    ASSERT_TRUE(focusGameWindow());
    for (const Case& c : cases) {
        ASSERT_TRUE(xdotool(std::string("keydown ") + c.xKey));
        EXPECT_TRUE(drainUntil([&c] { return state.keys[c.key]; })) << c.xKey;
        ASSERT_TRUE(xdotool(std::string("keyup ") + c.xKey));
        EXPECT_TRUE(drainUntil([] { return heldCount() == 0; })) << c.xKey;
    }
}

// One tap of the real Pause key pauses the game, the next resumes it.
TEST_F(WindowEvents, ATapOfPausePausesAndTheNextResumes) {
    ASSERT_TRUE(focusGameWindow());
    state.paused = false;
    for (const bool paused : {true, false}) {
        ASSERT_TRUE(xdotool("key Pause"));
        // Each batch of events is one pass of the loop, which looks at the key once.
        EXPECT_TRUE(drainUntil([paused] {
            applyPauseKey(state);
            return state.paused == paused;
        })) << (paused ? "pausing" : "resuming");
        EXPECT_TRUE(drainUntil([] { return heldCount() == 0; }));
    }
}

// Waits, within a bound, for the window's own size-change event and hands it on.
bool deliverSizeChange() {
    const Uint64 giveUp = SDL_GetTicks64() + testkit::xWaitLimitMilliseconds;
    SDL_Event event;
    while (SDL_GetTicks64() < giveUp) {
        while (SDL_PollEvent(&event) != 0) {
            windowProc(state, event, inputs());
            if (event.type == SDL_WINDOWEVENT &&
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                return true;
            }
        }
        SDL_Delay(5);
    }
    return false;
}

TEST_F(WindowEvents, ResizingSetsTheViewFromTheDrawable) {
    SDL_SetWindowSize(window.window, 500, 250);
    ASSERT_TRUE(deliverSizeChange());
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.window, &width, &height);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], width);
    EXPECT_EQ(viewport[3], height);
    EXPECT_EQ(width, 500);
    GLfloat projection[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    const double focal = 1.0 / std::tan(22.5 * M_PI / 180.0); // 45 degrees top to bottom
    EXPECT_NEAR(projection[5], focal, 1e-5);
    EXPECT_NEAR(projection[0], focal * height / width, 1e-5);
}

TEST_F(WindowEvents, TheWindowHasTheContextTheGameAsksFor) {
    EXPECT_STREQ(SDL_GetWindowTitle(window.window),
                 "3D Zelvo,\u0430\u043f\u0440\u0435\u043b\u044c 2016");
    const Uint32 flags = SDL_GetWindowFlags(window.window);
    EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN, 0u);
    int doubleBuffered = 0;
    int depthBits = 0;
    GLint red = 0;
    GLint green = 0;
    GLint blue = 0;
    SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffered);
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    EXPECT_EQ(doubleBuffered, 1);
    EXPECT_GE(depthBits, 16);
    // The headless runner and the reference frames draw with the window's depth.
    EXPECT_EQ(depthBits, offscreenDepthBits);

    EXPECT_GE(red + green + blue, 16);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

// One pass of the loop that checks no key.
void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        windowProc(state, event, inputs());
    }
    finishKeyFrame(state);
}

// SDL hears pads only while one of the game's windows has the keyboard, as the player's keys.
bool waitForKeyboardFocus() {
    SDL_SetWindowInputFocus(window.window);
    const Uint64 giveUp = SDL_GetTicks64() + testkit::xWaitLimitMilliseconds;
    while (SDL_GetTicks64() < giveUp) {
        drainEvents();
        if (SDL_GetKeyboardFocus() == window.window) {
            return true;
        }
        SDL_Delay(5);
    }
    return false;
}

TEST_F(WindowEvents, LosingFocusLetsGoOfWhatPadsHoldAndMinimisingSilencesThem) {
    ASSERT_TRUE(waitForKeyboardFocus());
    testkit::VirtualPad pad;
    ASSERT_TRUE(testkit::attachPad(pad, "Zelvo virtual pad"));
    drainEvents();
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_RIGHTX, -1.0);
    drainEvents();
    EXPECT_TRUE(state.keys[keyUp]);
    EXPECT_TRUE(state.keys['O']);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(heldCount(), 0);

    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    testkit::setStick(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0.0);
    drainEvents();
    ASSERT_TRUE(waitForKeyboardFocus());
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    drainEvents();
    EXPECT_FALSE(state.keys['D']);
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_START, false);
    testkit::setButton(pad, SDL_CONTROLLER_BUTTON_A, true);
    drainEvents();
    EXPECT_FALSE(state.keys['D']);
    EXPECT_TRUE(state.keys['1']);
    testkit::detachPad(pad);
    drainEvents();
    EXPECT_EQ(heldCount(), 0);
}

} // namespace
} // namespace zelvo::window_test

namespace zelvo::window_test {
namespace {

// Answers no question and shows no box: a window made here must need neither.
class QuietHost final : public PlatformHost {
public:
    int questions = 0;
    int errors = 0;
    PointerPosition pointerPosition() override { return {0, 0}; }
    void showErrorBox(const char*, const char*) override { ++errors; }
    bool askYesNo(const char*, const char*) override {
        ++questions;
        return false;
    }
    void setBoxOwner(SDL_Window*) override {}
};

// Makes the window a case asks for in place of the suite's one, which it puts back when done.
class ChosenWindow {
public:
    QuietHost host;
    bool open(bool fullscreen, const WindowChoices& choices) {
        closeWindow(window, state);
        return openWindow(window, state, host, toggledTitle, fullscreenWidth, fullscreenHeight,
                          colourBits, fullscreen, choices);
    }
    ~ChosenWindow() {
        closeWindow(window, state);
        EXPECT_TRUE(
            openWindow(window, state, desktopHost(), startTitle, 800, 600, colourBits, false));
    }
};

// The private screen is 800x600 and has no 640x480 mode: the classic full screen would have to
// ask; the desktop's kind takes the screen as it is, borderless, and changes no mode.
TEST_F(WindowEvents, DesktopFullscreenTakesTheDesktopsSizeAndKeepsItsMode) {
    ChosenWindow chosen;
    const QuietHost& host = chosen.host;
    ASSERT_TRUE(chosen.open(true, {.desktopFullscreen = true}));
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(host.errors, 0);
    EXPECT_TRUE(state.isFullscreen);
    const Uint32 flags = SDL_GetWindowFlags(window.window);
    EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN_DESKTOP, Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.window, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &mode), 0);
    EXPECT_EQ(mode.w, 800);
    EXPECT_EQ(mode.h, 600);
}

// Without the mode the classic kind asks, as the game always has; answered No it ends.
TEST_F(WindowEvents, ClassicFullscreenStillAsksForTheMissingMode) {
    ChosenWindow chosen;
    EXPECT_FALSE(chosen.open(true, {}));
    EXPECT_EQ(chosen.host.questions, 1);
}

// 4 samples where the display offers them, else 2, else none; the window opens either way and
// the context has what the window was made with.
TEST_F(WindowEvents, SmoothEdgesTakeTheSamplesOfferedAndNoneWhenOff) {
    ChosenWindow chosen;
    for (const bool smooth : {true, false}) {
        ASSERT_TRUE(chosen.open(false, {.smoothEdges = smooth})) << "smooth edges " << smooth;
        EXPECT_EQ(chosen.host.errors, 0);
        GLint samples = -1;
        glGetIntegerv(0x80A9 /* GL_SAMPLES */, &samples);
        int asked = -1;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &asked);
        std::printf("smooth edges %s: %d samples\n", smooth ? "on" : "off", samples);
        EXPECT_TRUE(samples == 0 || samples == 2 || samples == 4) << samples;
        EXPECT_EQ(asked, samples);
        if (!smooth) {
            EXPECT_EQ(samples, 0);
        }
    }
}

} // namespace
} // namespace zelvo::window_test
