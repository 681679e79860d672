// The one place that says in which order a frame and a pass of the game's loop run their steps.
// The window, the headless runner, the soak runner, the benchmarks and the tests all play the
// game through these functions, with or without drawing.
//
// A frame: the play events are cleared; the ornament turns; the scenery is drawn; the board pass
// records each cell and runs its rules, then level completion and, when due, the new-game panel
// and the new board; the flash plank is drawn and counted on; a block spawns, gravity runs, and
// the pointer steers.
//
// A loop pass: while minimised, wait for events; apply the events; a fresh press of Pause pauses
// or resumes; unless the host holds play (then it shows its held picture) or Escape is held
// (which quits), run the frame, show it (the buffer swap), answer its events, apply the keyboard
// controls and finish the frame (pacing), or, paused, draw the still picture, show it and finish
// the frame; then F1 switches the window; then the host finishes the pass (the window's sound
// keys); last, the releases held back for taps are applied.
#pragma once

#include "game/frame_drawing.h"
#include "game/game_state.h"
#include "game/host.h"

namespace zelvo {

// The program around the loop: where events come from and where frames go.
class LoopHost : public Host {
public:
    // False when the events asked to quit.
    virtual bool applyEvents(GameState& state) = 0;
    // Only called while the game is minimised: sleeps until something happens.
    virtual void waitForEvents() {}
    // The drawing of each frame; none for a logic-only run.
    virtual FrameDrawing* drawing() { return nullptr; }
    // Shows the drawn frame.
    virtual void present() {}
    // Right after the swap: the host answers what the frame did (its play events), as the pads
    // rumble for cleared squares.
    virtual void answerFrame(const GameState&) {}
    // After the keyboard controls: counts the frame and waits for the next one's time.
    virtual void finishFrame() {}
    // F1: a new window and context. False when none could be made; the game then ends.
    virtual bool toggleFullscreen(GameState&) { return true; }
    // The host's last step of every pass, before the tap releases are applied.
    virtual void finishPass(GameState&) {}
    // Asked in every pass of the active game, before Escape: true while the host holds play
    // (its options panel is open). Such a pass shows the host's held picture instead of a
    // frame: nothing of the game advances, and Escape is the host's to answer.
    virtual bool holdsPlay(GameState&) { return false; }
    virtual void showHeldPicture(GameState&) {}

protected:
    ~LoopHost() = default;
};

enum class PassOutcome { next, quit, failed };

// One frame; drawing may be null.
void runFrame(GameState& state, FrameDrawing* drawing, Host& host);

// The board pass's cells alone: targetCount from 0, then each cell recorded and its rules run.
// Drawing, it draws the cells where the board's place was set (beginBoard).
void runBoardCells(GameState& state, FrameDrawing* drawing);

// The picture of the state as it stands, at the frame's drawing places and with no rule step: the
// paused game's picture. Draws nothing without a drawing.
void drawStill(const GameState& state, FrameDrawing* drawing);

// One pass of the game's loop.
PassOutcome runLoopPass(GameState& state, LoopHost& host);

} // namespace zelvo
