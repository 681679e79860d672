// What the models cost: triangles per mesh, the time to compile the lists, and the frame
// time with the shipped meshes against the four-times-finer ones at 1280x720 on the offscreen
// Mesa renderer (llvmpipe). Run from the source folder so that the pictures load.
#include "assets/mesh_lists.h"
#include "assets/scene_init.h"
#include "bench_timing.h"
#include "json_line.h"
#include "measured_scene.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"
#include "tools/meshview/mesh_scene.h"
#include "tools/offscreen/quiet_host.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace zelvo {

namespace {

QuietHost quietHost;

using Clock = BenchClock;

// Indexed by role number, so the order must follow MeshRole; the first six are the ones added up
// in printTriangles().
constexpr const char* meshNames[meshRoleCount] = {
    "title text",   "key-help text",    "ornament",         "target post", "new-game text",
    "control hint", "English key help", "English new game", "English hint"};

// The index width tells which of the two face arrays to count, one entry a triangle.
std::size_t triangles(const EmbeddedMesh& mesh) {
    return mesh.indexWidth == IndexWidth::unsigned8 ? mesh.narrowFaces.size()
                                                    : mesh.wideFaces.size();
}

void printTriangles() {
    std::size_t shippedTotal = 0;
    std::size_t fineTotal = 0;
    for (int role = 0; role < meshRoleCount; ++role) {
        const std::size_t s = triangles(*shippedMeshes.meshes[static_cast<std::size_t>(role)]);
        const std::size_t f = triangles(*fineMeshes.meshes[static_cast<std::size_t>(role)]);
        JsonLine("triangles").with("mesh", meshNames[role]).with("shipped", s).with("finer", f).print();
        // The total is of the Russian set, the six a default frame draws.
        if (role <= static_cast<int>(MeshRole::controlHintText)) {
            shippedTotal += s;
            fineTotal += f;
        }
    }
    JsonLine("triangles")
        .with("mesh", "all six")
        .with("shipped", shippedTotal)
        .with("finer", fineTotal)
        .print();
}

// Compiles the whole set 15 times and takes the median, so that a few slow runs hardly move it.
// Needs a current GL context.
double compileMilliseconds(const MeshSet& meshes) {
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        const auto start = Clock::now();
        compileMeshListsFrom(meshes);
        // Inside the timed span, so that work the driver has put off is counted in this run and
        // not in the next.
        glFinish();
        times.push_back(millisecondsSince(start));
    }
    return median(times);
}

struct FrameTimes {
    double placed;
    double game;
};

// Median milliseconds per frame: the models alone where the frame puts them, and the game frame.
FrameTimes frameMilliseconds(const MeshSet& meshes, int width, int height) {
    static GameState state;
    // The static state outlives the call, so it is reset here for both mesh sets to start alike.
    state = GameState{};
    OffscreenContext offscreen;
    ContextResources textures;
    if (!openMeasuredScene(offscreen, state, meshes, width, height, textures)) {
        // A refused context shows up as 0 ms in the printed figures; the run goes on.
        return {0, 0};
    }
    std::vector<double> placed;
    std::vector<double> game;
    for (int i = 0; i < 40; ++i) {
        auto start = Clock::now();
        // Both kinds of frame are timed in turn on the same state, so slow drift of the machine
        // falls on both alike. Each ends with glFinish(), or the models' leftover drawing would be
        // charged to the game frame.
        drawPlacedMeshes(state, textures);
        glFinish();
        placed.push_back(millisecondsSince(start));
        start = Clock::now();
        drawFrame(state, quietHost, textures);
        glFinish();
        game.push_back(millisecondsSince(start));
    }
    closeOffscreenContext(offscreen);
    return {median(placed), median(game)};
}

} // namespace
} // namespace zelvo

// Counting triangles needs no GL context, so it comes first. The lists are then compiled in a
// small context, which is closed before each frame measurement opens its own at full size.
int main() {
    using namespace zelvo;
    printTriangles();
    {
        OffscreenContext offscreen;
        // The size can be tiny: lists are only compiled here, no frame is drawn.
        if (!openOffscreenContext(offscreen, 64, 64)) {
            std::fprintf(stderr, "no offscreen context\n");
            return 1;
        }
        JsonLine("renderer").with("name", reinterpret_cast<const char*>(glGetString(GL_RENDERER))).print();
        JsonLine("list_compile")
            .with("shipped_ms", compileMilliseconds(shippedMeshes))
            .with("finer_ms", compileMilliseconds(fineMeshes))
            .print();
        closeOffscreenContext(offscreen);
    }
    const FrameTimes shipped = frameMilliseconds(shippedMeshes, 1280, 720);
    const FrameTimes fine = frameMilliseconds(fineMeshes, 1280, 720);
    JsonLine("models_frame")
        .with("size", "1280x720")
        .with("shipped_ms", shipped.placed)
        .with("finer_ms", fine.placed)
        .print();
    JsonLine("game_frame")
        .with("size", "1280x720")
        .with("shipped_ms", shipped.game)
        .with("finer_ms", fine.game)
        .print();
    return 0;
}
