// Prints how fast the real frame loop runs in its window, and what it costs while minimised.
// Run it under a display without vsync (Xvfb) to see the loop hold its own 60 frames per
// second, and with a window manager so that minimising takes effect.
#include "app/frame_loop.h"
#include "app/process_heap.h"
#include "app/window.h"
#include "json_line.h"
#include "process_cpu.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

zelvo::GameState gameState;

double wallSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Runs loop passes for the given wall time; false if the game ended meanwhile.
bool runFor(zelvo::FrameLoop& loop, double seconds) {
    const double end = wallSeconds() + seconds;
    while (wallSeconds() < end) {
        if (!zelvo::runLoopPass(loop)) {
            return false;
        }
    }
    return true;
}

void printRate(const char* what, zelvo::FrameLoop& loop, double seconds) {
    const long long frames = loop.framesDrawn;
    const Uint64 waited = loop.pacer.ticksWaited;
    const double cpu = processCpuSeconds();
    const double start = wallSeconds();
    runFor(loop, seconds);
    const double wall = wallSeconds() - start;
    const double waitedSeconds = static_cast<double>(loop.pacer.ticksWaited - waited) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
    zelvo::JsonLine("window")
        .with("state", what)
        .with("frames_per_second", static_cast<double>(loop.framesDrawn - frames) / wall)
        .with("cpu_percent_of_core", 100.0 * (processCpuSeconds() - cpu) / wall)
        .with("waiting_percent", 100.0 * waitedSeconds / wall)
        .print();
}

bool hasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// --default-heap leaves glibc's heap as it is, to show what the game's own setting is worth;
// --playing-only skips the minimised measurement; --smooth-edges makes the window as
// "smooth_edges = on" does and says how many samples it got.
int main(int argc, char** argv) {
    if (!hasOption(argc, argv, "--default-heap")) {
        zelvo::keepHeapForRenderer();
    }
    zelvo::FrameLoop loop;
    zelvo::WindowChoices choices;
    choices.smoothEdges = hasOption(argc, argv, "--smooth-edges");
    if (!zelvo::startGame(loop, gameState, {}, zelvo::desktopHost(), choices)) {
        return zelvo::endGame(loop);
    }
    if (choices.smoothEdges) {
        int samples = 0;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
        zelvo::JsonLine("smooth_edges").with("samples", samples).print();
    }
    runFor(loop, 1.0); // first frames compile and upload; they are not counted
    printRate("playing", loop, 5.0);
    if (hasOption(argc, argv, "--playing-only")) {
        return zelvo::endGame(loop);
    }

    SDL_MinimizeWindow(loop.window.window);
    const double giveUp = wallSeconds() + 5.0;
    while (gameState.isActive && wallSeconds() < giveUp && runFor(loop, 0.05)) {
    }
    if (gameState.isActive) {
        zelvo::JsonLine("window")
            .with("state", "minimised")
            .with("error", "minimising had no effect (no window manager?)")
            .print();
    } else {
        printRate("minimised", loop, 5.0);
    }
    return zelvo::endGame(loop);
}
