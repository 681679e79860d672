// Holds the frame loop to 60 frames per second of wall time. Every timer of the game counts
// frames, so this rate is what makes a block fall as fast as the game was made for, whatever
// the machine and the screen.
#pragma once

#include <SDL.h>

namespace zelvo {

constexpr int framesPerSecond = 60;

struct FramePacer {
    Uint64 ticksPerFrame = 0;
    Uint64 nextFrameDue = 0; // performance-counter time the next frame may start
    Uint64 ticksWaited = 0;  // all the time spent waiting, for measurements
};

void startPacing(FramePacer& pacer);

// Called after each swap: waits until the frame's 1/60 s is up. Deadlines advance by whole
// frames from the start, so the rate does not drift; a loop that has fallen a frame or more
// behind (a slow frame, a pause) starts a new schedule rather than rushing to catch up. A swap
// that already waits for the screen's 60 Hz leaves nothing to wait for here.
void waitForNextFrame(FramePacer& pacer);

} // namespace zelvo
