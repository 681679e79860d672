/*
 * Opens the scene on an offscreen context, runs it through the game's own loop pass with a host
 * that supplies no events, and turns the bytes read back into colours. openShippedScene has to
 * come first, because it fills the file-wide texture set from which playFrames builds its drawing.
 * Each successful opening replaces that set, so an earlier scene can't be played on once another
 * is open.
 */
#include "shipped_scene.h"

#include "assets/scene_init.h"
#include "game/frame_sequence.h"
#include "game/game_state.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"
#include "test_host.h"

namespace zelvo::testkit {

namespace {

// The textures of the one shipped scene open at a time.
ContextResources shippedTextures;

} // namespace

bool openShippedScene(OffscreenContext& offscreen, GameState& state, int width, int height) {
    if (!openOffscreenContext(offscreen, width, height)) {
        return false;
    }
    resizeView(width, height);
    // Drops the names left by an earlier context before initScene fills the set for this one.
    shippedTextures = ContextResources{};
    initGameState(state);
    initScene(testHost, shippedTextures);
    return true;
}

namespace {

// The game's loop with no events, drawn with the given options; the pixels are read at the end.
class ShippedLoop final : public LoopHost {
public:
    explicit ShippedLoop(const RenderOptions& options) : scene(shippedTextures, options) {}
    PointerPosition pointerPosition() override { return testHost.pointerPosition(); }
    void showErrorBox(const char* caption, const char* text) override {
        testHost.showErrorBox(caption, text);
    }
    bool applyEvents(GameState&) override { return true; }
    FrameDrawing* drawing() override { return &scene; }

private:
    SceneDrawing scene;
};

} // namespace

void playFrames(OffscreenContext& offscreen, GameState& state, const RenderOptions& options,
                int frames) {
    ShippedLoop loop(options);
    for (int frame = 0; frame < frames; ++frame) {
        runLoopPass(state, loop);
    }
    finishOffscreenFrame(offscreen);
}

Rgb8 pixelAt(const OffscreenContext& offscreen, std::size_t i) {
    // Four bytes make a pixel, so i = 2 reads bytes 8 to 10 and skips 11; i must stay below
    // rgba.size() / 4.
    return {offscreen.rgba[4 * i], offscreen.rgba[4 * i + 1], offscreen.rgba[4 * i + 2]};
}

std::vector<Rgb8> framePixels(const OffscreenContext& offscreen) {
    std::vector<Rgb8> pixels(offscreen.rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = pixelAt(offscreen, i);
    }
    return pixels;
}

} // namespace zelvo::testkit
