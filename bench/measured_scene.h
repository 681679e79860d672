// The scene as the benchmarks measure it: a fresh offscreen context of the given size with the
// game's whole set-up, drawn with a chosen set of meshes.
#pragma once

#include "assets/mesh_lists.h"
#include "assets/scene_init.h"
#include "game/game_state.h"
#include "render/view_setup.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/quiet_host.h"

namespace zelvo {

// False if Mesa refuses the context; the scene is then not built.
inline bool openMeasuredScene(OffscreenContext& offscreen, GameState& state, const MeshSet& meshes,
                              int width, int height, ContextResources& textures) {
    if (!openOffscreenContext(offscreen, width, height)) {
        return false;
    }
    resizeView(width, height);
    QuietHost host;
    textures = ContextResources{};
    initGameState(state);
    initScene(host, textures);
    compileMeshListsFrom(meshes);
    return true;
}

} // namespace zelvo
