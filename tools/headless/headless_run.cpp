#include "headless_run.h"

#include "assets/scene_init.h"
#include "game/key_controls.h"
#include "game/left_click.h"
#include "headless_platform.h"
#include "render/draw_frame.h"
#include "render/view_setup.h"
#include "state_digest.h"
#include "state_trail.h"
#include "title_icon.h"
#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/png_writer.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace zelvo {

namespace {

constexpr int exitDone = 0;
constexpr int exitRunFailed = 1;
constexpr int exitBadInput = 2;

// A new context as the fullscreen toggle makes one: projection first, then the whole scene.
bool openScene(OffscreenContext& offscreen, const RunnerOptions& options, GameState& state) {
    if (!openOffscreenContext(offscreen, options.width, options.height)) {
        return false;
    }
    resizeView(options.width, options.height);
    initScene(state);
    return true;
}

bool applyEvent(const TimelineEvent& event, OffscreenContext& offscreen,
                const RunnerOptions& options, GameState& state) {
    switch (event.action) {
    case TimelineAction::KeyDown:
        state.keys[static_cast<std::size_t>(event.key)] = true;
        break;
    case TimelineAction::KeyUp:
        state.keys[static_cast<std::size_t>(event.key)] = false;
        break;
    case TimelineAction::Pointer:
        headlessPointer = {event.x, event.y};
        break;
    case TimelineAction::Click:
        countLeftClick(state);
        break;
    case TimelineAction::Reinit:
        closeOffscreenContext(offscreen);
        return openScene(offscreen, options, state);
    }
    return true;
}

// The window shows the colour buffer opaque, so the screenshots drop its alpha (the clear
// colour's 0.5 would otherwise show as a see-through border).
void dropAlpha(const OffscreenContext& offscreen, std::vector<std::uint8_t>& rgb) {
    const std::size_t pixels = offscreen.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        rgb[3 * i] = offscreen.rgba[4 * i];
        rgb[3 * i + 1] = offscreen.rgba[4 * i + 1];
        rgb[3 * i + 2] = offscreen.rgba[4 * i + 2];
    }
}

bool writeShots(const RunnerOptions& options, int frame, const OffscreenContext& offscreen,
                std::vector<std::uint8_t>& rgb, std::ostream& err) {
    bool converted = false;
    for (const ScreenshotRequest& shot : options.shots) {
        if (shot.frame != frame) {
            continue;
        }
        if (!converted) {
            dropAlpha(offscreen, rgb);
            converted = true;
        }
        if (!writePng(shot.path, rgb.data(), offscreen.width, offscreen.height, 3, true)) {
            err << "cannot write the screenshot " << shot.path << "\n";
            return false;
        }
    }
    return true;
}

bool writeDigest(const RunnerOptions& options, const GameState& state, std::uint64_t trail,
                 std::ostream& err) {
    if (options.digestPath.empty()) {
        return true;
    }
    if (options.digestPath == "-") {
        writeStateDigest(std::cout, state, options.frames, trail);
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream file(options.digestPath);
    writeStateDigest(file, state, options.frames, trail);
    file.close();
    if (!file) {
        err << "cannot write the digest " << options.digestPath << "\n";
        return false;
    }
    return true;
}

// The frames as the game's loop runs them: input, the frame, the swap, the keyboard controls.
bool playFrames(const RunnerOptions& options, const Timeline& timeline, OffscreenContext& offscreen,
                GameState& state, std::uint64_t& trail, std::ostream& err) {
    std::vector<std::uint8_t> rgb(options.shots.empty() ? 0 : offscreen.rgba.size() / 4 * 3);
    std::size_t next = 0;
    for (int frame = 1; frame <= options.frames; ++frame) {
        for (; next < timeline.size() && timeline[next].frame == frame; ++next) {
            if (!applyEvent(timeline[next], offscreen, options, state)) {
                err << "line " << timeline[next].line << ": no new rendering context\n";
                return false;
            }
        }
        drawFrame(state, options.render);
        finishOffscreenFrame(offscreen);
        if (!writeShots(options, frame, offscreen, rgb, err)) {
            return false;
        }
        applyKeyControls(state);
        trail = foldStateTrail(trail, state);
    }
    return true;
}

} // namespace

int runHeadless(const RunnerOptions& options, const Timeline& timeline, std::ostream& err) {
    const auto state = std::make_unique<GameState>();
    headlessPointer = {0, 0};
    OffscreenContext offscreen;
    if (!openScene(offscreen, options, *state)) {
        err << "cannot make an offscreen Mesa context of " << options.width << "x" << options.height
            << "\n";
        return exitRunFailed;
    }
    std::uint64_t trail = emptyStateTrail;
    const bool played = playFrames(options, timeline, offscreen, *state, trail, err);
    closeOffscreenContext(offscreen);
    if (!played || !writeDigest(options, *state, trail, err)) {
        return exitRunFailed;
    }
    return exitDone;
}

int runHeadlessCommand(int argc, const char* const* argv) {
    RunnerOptions options;
    std::string error;
    if (!parseRunnerOptions(argc, argv, options, error)) {
        std::cerr << "zelvo3d-headless: " << error << "\n";
        return exitBadInput;
    }
    if (options.help) {
        std::cout << runnerUsage();
        return exitDone;
    }
    if (!options.iconPath.empty()) {
        return renderIcon(options.iconPath, options.iconSize, std::cerr);
    }
    Timeline timeline;
    if (!options.timelinePath.empty() && !readTimelineFile(options.timelinePath, timeline, error)) {
        std::cerr << "zelvo3d-headless: " << error << "\n";
        return exitBadInput;
    }
    return runHeadless(options, timeline, std::cerr);
}

} // namespace zelvo
