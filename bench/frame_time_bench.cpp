// What one frame costs on llvmpipe at 1280x720: the whole frame, the per-frame recording of the
// slab, shape and board lists on its own, and the drawing of what was recorded. Run it from the
// folder that holds "picture" and "picture1" to draw textured, as the game does.
#include "assets/list_numbers.h"
#include "assets/scene_init.h"
#include "game/game_state.h"
#include "assets/texture_loader.h"
#include "render/board_pass.h"
#include "render/camera.h"
#include "render/draw_frame.h"
#include "render/shape_lists.h"
#include "render/view_setup.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/quiet_host.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zelvo {

namespace {

constexpr int frameWidth = 1280;
constexpr int frameHeight = 720;

// The game draws its board straight away; the benchmarks record it into a list of their own to
// time the recording and the drawing apart.
constexpr unsigned int measuredBoardList = 40;
static_assert(std::find(everyListNumber.begin(), everyListNumber.end(), measuredBoardList) ==
              everyListNumber.end());

GameState benchState;
ContextResources benchTextures;
QuietHost quietHost;
OffscreenContext offscreen;

// One context for the whole program, with the scene set up as a new window gets it.
void ensureScene() {
    if (offscreen.context != nullptr) {
        return;
    }
    if (!openOffscreenContext(offscreen, frameWidth, frameHeight)) {
        std::fprintf(stderr, "no offscreen Mesa context\n");
        std::exit(1);
    }
    resizeView(frameWidth, frameHeight);
    initGameState(benchState);
    initScene(quietHost, benchTextures);
}

void countTextures(benchmark::State& run) {
    const auto loaded = std::count_if(benchTextures.texA.begin(), benchTextures.texA.end(),
                                      [](auto n) { return n != 0; }) +
                        std::count_if(benchTextures.texB.begin(), benchTextures.texB.end(),
                                      [](auto n) { return n != 0; });
    run.counters["textures"] = static_cast<double>(loaded);
}

// The game plays itself: blocks spawn, fall and land while the frames run.
void wholeFrame(benchmark::State& run) {
    ensureScene();
    for (auto _ : run) {
        drawFrame(benchState, quietHost, benchTextures);
        finishOffscreenFrame(offscreen);
    }
    countTextures(run);
}
BENCHMARK(wholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the backdrop continued to the view's edges (backdrop = wide): the bands beside
// the designed quad are filled too.
void wholeFrameWideBackdrop(benchmark::State& run) {
    ensureScene();
    const RenderOptions wide{BackdropFit::wide};
    for (auto _ : run) {
        drawFrame(benchState, quietHost, benchTextures, wide);
        finishOffscreenFrame(offscreen);
    }
    countTextures(run);
}
BENCHMARK(wholeFrameWideBackdrop)->Unit(benchmark::kMillisecond)->UseRealTime();

// Steps 4 to 8 without drawing: the slab, the four shapes and the 784-cell board pass with its
// cell rules, recorded into their lists.
void listRecording(benchmark::State& run) {
    ensureScene();
    for (auto _ : run) {
        glPushMatrix();
        applyCameraTransform(benchState);
        recordSlabList(benchState.textureSet, benchTextures);
        recordShapeLists();
        glNewList(measuredBoardList, GL_COMPILE);
        recordBoardCells(benchState, benchTextures);
        glEndList();
        glPopMatrix();
    }
    glFinish();
}
BENCHMARK(listRecording)->Unit(benchmark::kMillisecond)->UseRealTime();

// Clearing and drawing the recorded slab and board lists, without recording them again.
void recordedListsDrawn(benchmark::State& run) {
    ensureScene();
    drawFrame(benchState, quietHost, benchTextures);
    glNewList(measuredBoardList, GL_COMPILE);
    recordBoardCells(benchState, benchTextures);
    glEndList();
    for (auto _ : run) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        applyCameraTransform(benchState);
        glCallList(slabList);
        glCallList(measuredBoardList);
        glPopMatrix();
        finishOffscreenFrame(offscreen);
    }
}
BENCHMARK(recordedListsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zelvo

BENCHMARK_MAIN();
