#include "shipped_scene.h"

#include "assets/scene_init.h"
#include "game/key_controls.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"

namespace zelvo::testing {

bool openShippedScene(OffscreenContext& offscreen, GameState& state, int width, int height) {
    if (!openOffscreenContext(offscreen, width, height)) {
        return false;
    }
    resizeView(width, height);
    initScene(state);
    return true;
}

void playFrames(OffscreenContext& offscreen, GameState& state, const RenderOptions& options,
                int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        drawFrame(state, options);
        applyKeyControls(state);
    }
    finishOffscreenFrame(offscreen);
}

Rgb8 pixelAt(const OffscreenContext& offscreen, std::size_t i) {
    return {offscreen.rgba[4 * i], offscreen.rgba[4 * i + 1], offscreen.rgba[4 * i + 2]};
}

} // namespace zelvo::testing
