// The window's frame loop. The steps of each pass (events, the frame, the swap, the keyboard
// controls, pacing, and the two keys the loop owns itself: Escape quits, F1 switches between
// windowed and fullscreen play) come in the order game/frame_sequence.h gives them.
#pragma once

#include "app/desktop_host.h"
#include "app/frame_pacer.h"
#include "app/game_arguments.h"
#include "app/game_audio.h"
#include "app/pads.h"
#include "app/panel_play.h"
#include "app/settings.h"
#include "app/window.h"
#include "app/window_proc.h"

#include "game/game_state.h"
#include "render/render_options.h"

namespace zelvo {

constexpr const char* startTitle = "3D Zelvo,апрель 2016";
constexpr const char* toggledTitle = "Kovu's OpenGL Framework";

struct FrameLoop {
    GameState* state = nullptr;
    PlatformHost* host = &desktopHost(); // asked for the pointer, told of failures
    RenderOptions renderOptions;         // from the player's settings; the panel changes them
    FramePacer pacer;
    Settings settings;        // read at start; F2, F3 and the panel change and save it
    SettingsStore store;      // the player's file, where those changes go
    PanelPlay panel;          // the options panel, over the held game while it is open
    GameSound sound;          // the device and the mixer's commands; silent until started
    KeyboardRouting keyboard; // the keys by the player's bindings
    GameWindow window;        // the one window and its context, while open
    Pads pads;                // the pads in play
    bool quitRequested = false;
    bool ended = false;
    long long framesDrawn = 0;
};

// Opens the first window at the screen's size. False when it could not (already reported).
bool startGame(FrameLoop& loop, GameState& state, const RenderOptions& options = {},
               PlatformHost& host = desktopHost(), const WindowChoices& choices = {});

// One pass: drains the events, draws and paces one frame while the window is not minimised
// (waits for events while it is), then handles F1. False once the game has ended.
bool runLoopPass(FrameLoop& loop);

// Closes what is still open. Returns the exit code.
int endGame(FrameLoop& loop);

// The whole run, from the first window to the exit code, with the player's settings as the
// command line's arguments change them for this run.
int runGame(GameState& state, const GameArguments& arguments = {});

} // namespace zelvo
