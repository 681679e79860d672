// The headless runner's part of each loop pass: events from the timeline, frames drawn on
// offscreen Mesa and written out as screenshots where asked.
#pragma once

#include "runner_options.h"
#include "timeline.h"

#include "app/panel_play.h"
#include "game/frame_sequence.h"
#include "render/draw_frame.h"
#include "tools/offscreen/offscreen_context.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace zelvo {

// A new context as the fullscreen toggle makes one: projection first, then the whole scene;
// with --logic-only only the game's reset.
bool openScene(OffscreenContext& offscreen, const RunnerOptions& options, GameState& state,
               Host& host, ContextResources& textures);

// Hears what each frame reported, once the frame and any new context made after it are done:
// the timeline's reinit stands where the window's F1 does, after the frame before it.
class FrameEventSink {
public:
    virtual void finishFrameEvents(GameState& state) = 0;

protected:
    ~FrameEventSink() = default;
};

class HeadlessHost final : public LoopHost {
public:
    HeadlessHost(const RunnerOptions& options, const Timeline& timeline,
                 OffscreenContext& offscreen, std::ostream& err);

    // The pass about to run; frames count from 1.
    void startFrame(int frame) { this->frame = frame; }
    // True once an event or a screenshot failed; the run then stops.
    bool failed() const { return failure; }
    // From now on the previous frame's events go to sink at the start of each pass.
    void listenToEvents(FrameEventSink& sink) { eventSink = &sink; }

    PointerPosition pointerPosition() override { return pointer; }
    void showErrorBox(const char* caption, const char* text) override;
    bool applyEvents(GameState& state) override;
    FrameDrawing* drawing() override; // none with --logic-only
    void present() override;
    // The options panel as the window has it; its changes apply to the run, and the settings
    // file is never written.
    bool holdsPlay(GameState& state) override;
    void showHeldPicture(GameState& state) override;

    ContextResources textures; // of the current context; the scene draws with them

private:
    bool applyEvent(const TimelineEvent& event, GameState& state);
    void applyKey(const TimelineEvent& event, GameState& state);
    void writeShots();

    const RunnerOptions& options;
    const Timeline& timeline;
    OffscreenContext& offscreen;
    std::ostream& err;
    SceneDrawing scene;
    Settings settings; // the run's, as the panel leaves them
    PanelPlay panel;
    KeyRoutes routes; // the timeline's keys go where the settings' bindings send them
    std::vector<std::uint8_t> rgb;
    std::size_t next = 0;
    int frame = 0;
    PointerPosition pointer{0, 0};
    bool failure = false;
    FrameEventSink* eventSink = nullptr;
};

} // namespace zelvo
