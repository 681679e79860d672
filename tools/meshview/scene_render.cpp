/*
 * Each render opens its own context, resets the game state, prepares the scene, draws, copies the
 * picture out and closes the context. The context comes first because the GL calls need a current
 * one, and the capture comes before closing because the pixels are read through it.
 */
#include "scene_render.h"
#include "tools/offscreen/quiet_host.h"

#include "assets/mesh_lists.h"
#include "assets/scene_init.h"
#include "game/game_state.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"

namespace zelvo {

namespace {

QuietHost quietHost;

// The ornament at a fixed angle: turned far enough that its depth shows.
constexpr int placedFrame = 100;
constexpr float spinPerFrame = 0.4f;

} // namespace

bool renderScene(SceneKind kind, const MeshSet& meshes, int width, int height, int frames,
                 Picture& picture) {
    OffscreenContext offscreen;
    if (!openOffscreenContext(offscreen, width, height)) {
        return false;
    }
    resizeView(width, height);
    static GameState state; // large; one at a time
    // The static object outlives the call, so this wipes what the previous render left.
    state = GameState{};
    ContextResources textures;
    initGameState(state);
    initScene(quietHost, textures);
    // renderSingleMesh has no such step and draws the lists as initScene leaves them.
    compileMeshListsFrom(meshes);
    if (kind == SceneKind::fullFrame) {
        // The count matters only for fullFrame; at zero no game frame is drawn.
        for (int i = 0; i < frames; ++i) {
            drawFrame(state, quietHost, textures);
        }
    } else {
        // 100 frames at 0.4 each put the spin at 40.
        state.decorSpin = placedFrame * spinPerFrame;
        drawPlacedMeshes(state, textures);
    }
    picture = capture(offscreen);
    closeOffscreenContext(offscreen);
    return true;
}

bool renderSingleMesh(unsigned int list, float yawDegrees, int width, int height,
                      Picture& picture) {
    OffscreenContext offscreen;
    if (!openOffscreenContext(offscreen, width, height)) {
        return false;
    }
    resizeView(width, height);
    static GameState state;
    state = GameState{};
    ContextResources textures;
    initGameState(state);
    initScene(quietHost, textures);
    drawSingleMesh(list, yawDegrees, textures);
    picture = capture(offscreen);
    closeOffscreenContext(offscreen);
    return true;
}

} // namespace zelvo
