// What a frame costs on llvmpipe at 1280x720 and 1920x1080: wall time and CPU time of all the
// process's threads per frame, beside the floor of the same context measured in the same run:
// a frame that only clears, and one that clears and draws one full-screen textured, lit quad.
// Game frames and floor frames take turns, three runs of each; the best run of each counts,
// since other work on the machine only ever makes a run slower. At 1280x720 the frame is also
// measured with each drawing option the settings offer on, in turns with the option-less frame. Run
// it from the source folder so that the pictures load.
#include "allocation_counter.h"
#include "app/process_heap.h"
#include "assets/mesh_lists.h"
#include "bench_loop.h"
#include "bench_timing.h"
#include "json_line.h"
#include "measured_scene.h"
#include "render/draw_frame.h"
#include "render/surface_textures.h"
#include "render/textured_quads.h"

#include <GL/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <dirent.h>

namespace zelvo {

namespace {

constexpr int warmUpFrames = 30;
constexpr int framesPerRun = 240;
constexpr int runs = 3;

GameState state;

double processCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

BenchLoop loop;

// One pass of the game's loop; glFinish stands in for the buffer swap.
void gameFrame() { runLoopPass(state, loop); }

void clearOnlyFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
}

// Wider and taller than the view at its depth, so it covers every pixel.
constexpr std::array<Quad, 1> screenQuad{{{{
    {0.0f, 0.0f, -4.0f, -2.0f, -2.0f},
    {1.0f, 0.0f, 4.0f, -2.0f, -2.0f},
    {1.0f, 1.0f, 4.0f, 2.0f, -2.0f},
    {0.0f, 1.0f, -4.0f, 2.0f, -2.0f},
}}}};

void oneQuadFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    bindSurface(Surface::Backdrop, state.textureSet, loop.textures);
    drawQuads(towardsViewerNormal, screenQuad);
    glFinish();
}

struct Cost {
    double wallMs = 1e9; // per frame
    double cpuMs = 1e9;
};

// Keeps the faster run; its CPU figure is kept with it.
void timeRun(void (*frame)(), Cost& best) {
    const double cpuStart = processCpuMilliseconds();
    const auto start = BenchClock::now();
    for (int i = 0; i < framesPerRun; ++i) {
        frame();
    }
    const double wall = millisecondsSince(start) / framesPerRun;
    const double cpu = (processCpuMilliseconds() - cpuStart) / framesPerRun;
    if (wall < best.wallMs) {
        best = {wall, cpu};
    }
}

int threadCount() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) {
            count += entry->d_name[0] != '.' ? 1 : 0;
        }
        closedir(tasks);
    }
    return count;
}

std::string size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

void measure(int width, int height) {
    OffscreenContext offscreen;
    if (!openMeasuredScene(offscreen, state, shippedMeshes, width, height, loop.textures)) {
        JsonLine("frame_cost")
            .with("size", size(width, height))
            .with("error", "no offscreen context")
            .print();
        return;
    }
    for (int i = 0; i < warmUpFrames; ++i) {
        gameFrame();
    }
    Cost game;
    Cost clearOnly;
    Cost oneQuad;
    for (int run = 0; run < runs; ++run) {
        timeRun(gameFrame, game);
        timeRun(clearOnlyFrame, clearOnly);
        timeRun(oneQuadFrame, oneQuad);
    }
    JsonLine("frame_cost")
        .with("size", size(width, height))
        .with("runs", runs)
        .with("frames_per_run", framesPerRun)
        .with("ms", game.wallMs)
        .with("cpu_ms", game.cpuMs)
        .with("floor_clear_ms", clearOnly.wallMs)
        .with("floor_clear_cpu_ms", clearOnly.cpuMs)
        .with("floor_quad_ms", oneQuad.wallMs)
        .with("floor_quad_cpu_ms", oneQuad.cpuMs)
        .with("threads", threadCount())
        .print();
    closeOffscreenContext(offscreen);
}

struct OptionChoice {
    const char* name;
    RenderOptions options;
};

RenderOptions withGuide(bool guide, bool counter) {
    RenderOptions options;
    options.guide = guide;
    options.counter = counter;
    return options;
}

// The first is the option-less frame the others are set beside.
const std::array<OptionChoice, 4> optionChoices{{
    {"none", {}},
    {"counter", withGuide(false, true)},
    {"guide", withGuide(true, false)},
    {"guide and counter", withGuide(true, true)},
}};

void measureOptions(int width, int height) {
    OffscreenContext offscreen;
    if (!openMeasuredScene(offscreen, state, shippedMeshes, width, height, loop.textures)) {
        JsonLine("frame_cost_options")
            .with("size", size(width, height))
            .with("error", "no offscreen context")
            .print();
        return;
    }
    for (int i = 0; i < warmUpFrames; ++i) {
        gameFrame();
    }
    // Every choice plays the same frames from the same state, so a board that fills up as the
    // run goes on weighs on none more than another.
    const GameState start = state;
    std::array<Cost, optionChoices.size()> costs{};
    Cost oneQuad;
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < optionChoices.size(); ++i) {
            loop.setOptions(optionChoices[i].options);
            state = start;
            timeRun(gameFrame, costs[i]);
        }
        timeRun(oneQuadFrame, oneQuad);
    }
    std::array<double, optionChoices.size()> allocations{};
    for (std::size_t i = 0; i < optionChoices.size(); ++i) {
        loop.setOptions(optionChoices[i].options);
        state = start;
        gameFrame(); // a first frame may set up what an option keeps
        const long before = heapAllocationCount();
        for (int frame = 0; frame < framesPerRun; ++frame) {
            gameFrame();
        }
        allocations[i] = static_cast<double>(heapAllocationCount() - before) / framesPerRun;
    }
    loop.setOptions({});
    for (std::size_t i = 0; i < optionChoices.size(); ++i) {
        JsonLine("frame_cost_options")
            .with("size", size(width, height))
            .with("options", optionChoices[i].name)
            .with("ms", costs[i].wallMs)
            .with("cpu_ms", costs[i].cpuMs)
            .with("none_ms", costs[0].wallMs)
            .with("percent_over_none", 100.0 * (costs[i].wallMs / costs[0].wallMs - 1.0))
            .with("floor_quad_ms", oneQuad.wallMs)
            .with("allocations_per_frame", allocations[i])
            .print();
    }
    closeOffscreenContext(offscreen);
}

} // namespace
} // namespace zelvo

// --default-heap leaves glibc's heap as it is, to show what the game's own setting is worth.
int main(int argc, char** argv) {
    const bool defaultHeap = argc > 1 && std::strcmp(argv[1], "--default-heap") == 0;
    if (!defaultHeap) {
        zelvo::keepHeapForRenderer();
    }
    zelvo::measure(1280, 720);
    zelvo::measure(1920, 1080);
    zelvo::measureOptions(1280, 720);
    return 0;
}
