/*
 * Paces a loop against SDL's performance counter: startPacing sets the first deadline, which each
 * later waitForNextFrame sleeps towards and then moves on.
 */
#include "app/frame_pacer.h"

#include <chrono>
#include <thread>

namespace zelvo {

namespace {

void sleepTicks(Uint64 ticks) {
    const double seconds =
        static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

void startPacing(FramePacer& pacer) {
    pacer.ticksPerFrame = SDL_GetPerformanceFrequency() / framesPerSecond;
    pacer.nextFrameDue = SDL_GetPerformanceCounter() + pacer.ticksPerFrame;
}

void waitForNextFrame(FramePacer& pacer) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // With 100 ticks a frame and 1000 due, a call at 1099 returns without sleeping and sets 1100;
    // one at 1100 restarts from now and sets 1200.
    if (now >= pacer.nextFrameDue + pacer.ticksPerFrame) {
        pacer.nextFrameDue = now + pacer.ticksPerFrame;
        return;
    }
    if (now < pacer.nextFrameDue) {
        sleepTicks(pacer.nextFrameDue - now);
        pacer.ticksWaited += SDL_GetPerformanceCounter() - now;
    }
    pacer.nextFrameDue += pacer.ticksPerFrame;
}

} // namespace zelvo
