// The scene's figures in one run on the offscreen Mesa renderer (llvmpipe): time to build the
// scene, milliseconds per frame at 1280x720 and 1920x1080 for the shipped meshes and for the
// four-times-finer ones, heap allocations per frame in steady play, and peak memory.
// Run from the source folder so that the pictures load.
#include "allocation_counter.h"
#include "assets/mesh_lists.h"
#include "assets/scene_init.h"
#include "game/game_state.h"
#include "bench_loop.h"
#include "bench_timing.h"
#include "json_line.h"
#include "measured_scene.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/quiet_host.h"

#include <GL/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace zelvo {

namespace {

using Clock = BenchClock;
GameState state;

constexpr int warmUpFrames = 20;
constexpr int timedFrames = 120;

BenchLoop host;

void playFrame() { runLoopPass(state, host); }

double initSceneMilliseconds() {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        OffscreenContext offscreen;
        openOffscreenContext(offscreen, 1280, 720);
        resizeView(1280, 720);
        const auto start = Clock::now();
        initGameState(state);
        initScene(host, host.textures);
        glFinish();
        times.push_back(millisecondsSince(start));
        closeOffscreenContext(offscreen);
    }
    return median(times);
}

struct FrameFigures {
    double milliseconds;
    double allocationsPerFrame;
};

FrameFigures measureFrames(const MeshSet& meshes, int width, int height) {
    OffscreenContext offscreen;
    if (!openMeasuredScene(offscreen, state, meshes, width, height, host.textures)) {
        return {0.0, 0.0};
    }
    for (int i = 0; i < warmUpFrames; ++i) {
        playFrame();
    }
    std::vector<double> times;
    times.reserve(timedFrames); // the measurement itself must not allocate
    const long allocationsBefore = heapAllocationCount();
    for (int i = 0; i < timedFrames; ++i) {
        const auto start = Clock::now();
        playFrame();
        times.push_back(millisecondsSince(start));
    }
    const long allocations = heapAllocationCount() - allocationsBefore;
    closeOffscreenContext(offscreen);
    return {median(times), static_cast<double>(allocations) / timedFrames};
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace
} // namespace zelvo

int main() {
    using namespace zelvo;
    JsonLine("init_scene").with("size", "1280x720").with("ms", initSceneMilliseconds()).print();
    const struct { int width, height; } sizes[] = {{1280, 720}, {1920, 1080}};
    for (const auto& size : sizes) {
        const FrameFigures shipped = measureFrames(shippedMeshes, size.width, size.height);
        const FrameFigures fine = measureFrames(fineMeshes, size.width, size.height);
        JsonLine("frame")
            .with("size", std::to_string(size.width) + "x" + std::to_string(size.height))
            .with("shipped_ms", shipped.milliseconds)
            .with("finer_ms", fine.milliseconds)
            .with("allocations_per_frame", shipped.allocationsPerFrame)
            .print();
    }
    JsonLine("peak_memory")
        .with("mib", static_cast<double>(peakResidentKilobytes()) / 1024.0)
        .print();
    return 0;
}
