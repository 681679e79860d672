/*
 * Feeds a timeline into the game's loop and turns the frames it draws into screenshots. In each
 * pass the due events go to the options panel or the game state, then the panel decides whether
 * play is held, and present reads back pixels for the shots of that frame. The frame number set by
 * startFrame selects both events and shots, so it must be set before the pass runs. A lost context
 * or an unwritable picture sets failure, which the run loop checks after the pass.
 */
#include "headless_host.h"

#include "replay_loop.h"

#include "app/key_names.h"

#include "assets/scene_init.h"
#include "game/game_state.h"
#include "render/draw_frame.h"
#include "render/options_panel_drawing.h"
#include "render/screen_text.h"
#include "render/view_setup.h"
#include "tools/offscreen/png_writer.h"

#include <cstdio>

namespace zelvo {

// Serves both the start of a run and a reinit. A false return comes before the state or the
// textures are touched. The texture record is emptied before initScene because names from an
// earlier context mean nothing in the new one.
bool openScene(OffscreenContext& offscreen, const RunnerOptions& options, GameState& state,
               Host& host, ContextResources& textures) {
    if (options.logicOnly) {
        initGameState(state);
        return true;
    }
    if (!openOffscreenContext(offscreen, options.width, options.height)) {
        return false;
    }
    resizeView(options.width, options.height);
    textures = ContextResources{};
    initGameState(state);
    initScene(host, textures);
    return true;
}

// The settings are copied since the panel edits them while options stays constant. The picture
// buffer is allocated only when shots are asked for, 921600 bytes at 640x480; the leading size_t
// makes the whole product size_t, not int.
HeadlessHost::HeadlessHost(const RunnerOptions& options, const Timeline& timeline,
                           OffscreenContext& offscreen, std::ostream& err)
    : options(options), timeline(timeline), offscreen(offscreen), err(err),
      scene(textures, options.render), settings(options.settings),
      routes(routesFor(options.settings.keyBindings)),
      rgb(options.shots.empty() ? 0
                                : std::size_t{3} * static_cast<std::size_t>(options.width) *
                                      static_cast<std::size_t>(options.height)) {}

// No one is there to click a message box away; the message goes where a replay's log is read.
void HeadlessHost::showErrorBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

// A click on an open panel stops here and is not counted as a click in the game. False is returned
// only when a reinit gets no new context.
bool HeadlessHost::applyEvent(const TimelineEvent& event, GameState& state) {
    if (event.action == TimelineAction::Click && panel.isOpen()) {
        panel.click(pointer.x, pointer.y, options.width, options.height, settings);
        return true;
    }
    if (event.action == TimelineAction::KeyDown || event.action == TimelineAction::KeyUp) {
        applyKey(event, state);
        return true;
    }
    if (event.action != TimelineAction::Reinit) {
        applyPlayerEvent(event, state, pointer);
        return true;
    }
    closeOffscreenContext(offscreen);
    return openScene(offscreen, options, state, *this, textures);
}

// A key is pressed as the window's keyboard presses it: taken by the options panel while it
// waits for a key to bind, and otherwise routed by the bindings.
void HeadlessHost::applyKey(const TimelineEvent& event, GameState& state) {
    // Only a press of a key that has a name can be bound; a release, or a key without a name, goes
    // on to the routes even while the panel waits.
    if (event.action == TimelineAction::KeyDown && panel.awaitsKey() &&
        !keyName(event.key).empty()) {
        panel.takeKey(event.key, settings);
        return;
    }
    // The timeline is constant, so the routed key goes into a copy. A negative route means the key
    // does nothing.
    TimelineEvent routed = event;
    routed.key = routedKey(routes, event.key);
    if (routed.key >= 0) {
        applyPlayerEvent(routed, state, pointer);
    }
}

// next keeps its place between passes and moves only past events of the current frame, so the
// timeline must be in frame order.
bool HeadlessHost::applyEvents(GameState& state) {
    for (; next < timeline.size() && timeline[next].frame == frame; ++next) {
        if (!applyEvent(timeline[next], state)) {
            err << "line " << timeline[next].line << ": no new rendering context\n";
            failure = true;
            return false;
        }
    }
    // Pass 1 has no frame before it. A run of 3 frames therefore reports twice here, in passes 2
    // and 3, and the caller reports the last frame after the loop.
    if (eventSink != nullptr && frame > 1) {
        eventSink->finishFrameEvents(state);
    }
    return true;
}

FrameDrawing* HeadlessHost::drawing() { return options.logicOnly ? nullptr : &scene; }

bool HeadlessHost::holdsPlay(GameState& state) {
    const bool holds = panel.step(state, settings);
    // The routes are derived from the bindings, so they are rebuilt after a change or keys would
    // keep their old actions. A backdrop given on the command line outranks the panel's choice and
    // is put back each time.
    if (!panel.takeChanges().empty()) {
        applyPanelChanges(settings, scene.options, state);
        routes = routesFor(settings.keyBindings);
        if (options.backdropGiven) {
            scene.options.backdrop = options.render.backdrop;
        }
    }
    return holds;
}

void HeadlessHost::showHeldPicture(GameState& state) {
    if (options.logicOnly) {
        return;
    }
    clearPlayEvents(state.events); // the last frame's are answered by now
    drawStill(state, &scene);
    {
        // The inner block ends the life of text before present reads the pixels.
        ScreenText text(textures);
        drawOptionsPanel(text, panel.text(settings));
    }
    present();
}

void HeadlessHost::present() {
    if (options.logicOnly) {
        return;
    }
    waitForOffscreenFrame(offscreen); // the pixels are read back only for a screenshot
    writeShots();
}

// The window shows the colour buffer opaque, so the screenshots drop its alpha (the clear
// colour's 0.5 would otherwise show as a see-through border).
void HeadlessHost::writeShots() {
    bool converted = false;
    for (const ScreenshotRequest& shot : options.shots) {
        if (shot.frame != frame || failure) {
            continue;
        }
        // Several shots may name the same frame; the first one reads back and converts the pixels
        // and the others reuse them.
        if (!converted) {
            finishOffscreenFrame(offscreen);
            // Pixel 2, for example, moves from bytes 8 to 10 of rgba to bytes 6 to 8 of rgb, and
            // its alpha at byte 11 is left behind.
            for (std::size_t i = 0; i < offscreen.rgba.size() / 4; ++i) {
                for (std::size_t k = 0; k < 3; ++k) {
                    rgb[3 * i + k] = offscreen.rgba[4 * i + k];
                }
            }
            converted = true;
        }
        if (!writePng(shot.path, rgb.data(), offscreen.width, offscreen.height, 3, true)) {
            err << "cannot write the screenshot " << shot.path << "\n";
            failure = true;
        }
    }
}

} // namespace zelvo
