// The game's loop as the benchmarks run it: no events, the pointer at rest, and glFinish in
// place of the buffer swap, so a frame's time includes all of its drawing.
#pragma once

#include "game/frame_sequence.h"
#include "render/draw_frame.h"
#include "tools/offscreen/quiet_host.h"

#include <GL/gl.h>

namespace zelvo {

class BenchLoop final : public LoopHost {
public:
    PointerPosition pointerPosition() override { return quiet.pointerPosition(); }
    void showErrorBox(const char* caption, const char* text) override {
        quiet.showErrorBox(caption, text);
    }
    bool applyEvents(GameState&) override { return true; }
    FrameDrawing* drawing() override { return &scene; }
    void present() override { glFinish(); }

    // How the frames are drawn, as a player's settings would choose.
    void setOptions(const RenderOptions& options) { scene.options = options; }

    ContextResources textures; // of the current context, filled by initScene

private:
    QuietHost quiet;
    SceneDrawing scene{textures};
};

} // namespace zelvo
