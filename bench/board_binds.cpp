// Texture binds per frame as the game draws it, in frames of the committed replays, beside what
// the same board would bind drawn cell by cell, once before each of its surfaces. Every bind of
// the program goes through the counter below, which hands it on to Mesa. Run it from the source
// folder, where the pictures and the replays are.
#include "json_line.h"
#include "measured_scene.h"
#include "render/draw_frame.h"
#include "tools/headless/replay_loop.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

long bindCount = 0;

} // namespace

extern "C" void glBindTexture(GLenum target, GLuint texture) {
    using Bind = void (*)(GLenum, GLuint);
    static const Bind mesa = [] {
        Bind found = nullptr;
        void* symbol = dlsym(RTLD_NEXT, "glBindTexture");
        std::memcpy(&found, &symbol, sizeof found);
        return found;
    }();
    ++bindCount;
    mesa(target, texture);
}

namespace zelvo {

namespace {

struct ReplayFrame {
    const char* name;
    const char* replay;
    int frame;
};

constexpr ReplayFrame frames[] = {
    {"start", "idle_3000", 40},
    {"busy board", "idle_3000", 1500},
    {"turned", "keys_held_and_tapped", 300},
    {"flash", "square_and_ring", 390},
    {"new-game panel", "new_game_keys", 40},
};

// One bind before every tile, landed object and falling block.
long cellOrderBinds(const GameState& state) {
    long binds = 0;
    for (CellIndex c = 1; c <= boardCells; ++c) {
        const CellCode landed = state.board.landedLayer[c];
        binds += 1 + (landed >= SingleBlock && landed <= RingBlock ? 1 : 0);
        if (state.pieceHeight >= 1 && state.pieceHeight <= fallLayerCount) {
            const CellCode falling = layerAtHeight(state.board, state.pieceHeight)[c];
            binds += falling == SingleBlock || falling == DoubleBlock ? 1 : 0;
        }
    }
    return binds;
}

bool measure(const ReplayFrame& frame) {
    OffscreenContext offscreen;
    const auto state = std::make_unique<GameState>();
    ContextResources textures;
    if (!openMeasuredScene(offscreen, *state, shippedMeshes, 1280, 720, textures)) {
        return false;
    }
    Timeline timeline;
    std::string error;
    if (!readTimelineFile(std::string("tests/replays/") + frame.replay + ".timeline", timeline,
                          error)) {
        JsonLine("board_binds").with("frame", frame.name).with("error", error).print();
        closeOffscreenContext(offscreen);
        return false;
    }
    QuietHost host;
    ReplayLoop loop(timeline, host);
    while (loop.frame < frame.frame) {
        loop.pass(*state);
    }
    const long cellOrder = cellOrderBinds(*state);
    SceneDrawing scene(textures);
    loop.draw = &scene;
    const long before = bindCount;
    loop.pass(*state);
    JsonLine("board_binds")
        .with("frame", frame.name)
        .with("replay", frame.replay)
        .with("at", frame.frame)
        .with("binds", static_cast<long long>(bindCount - before))
        .with("cell_order_board_binds", static_cast<long long>(cellOrder))
        .print();
    closeOffscreenContext(offscreen);
    return true;
}

} // namespace

} // namespace zelvo

int main() {
    bool all = true;
    for (const zelvo::ReplayFrame& frame : zelvo::frames) {
        all = zelvo::measure(frame) && all;
    }
    return all ? 0 : 1;
}
