#include "headless_run.h"

#include "headless_host.h"
#include "replay_sound.h"
#include "state_digest.h"
#include "state_trail.h"
#include "title_icon.h"

#include "app/play_settings.h"
#include "tools/offscreen/offscreen_context.h"

#include <array>
#include <fstream>
#include <iostream>
#include <memory>

namespace zelvo {

namespace {

constexpr int exitDone = 0;
constexpr int exitRunFailed = 1;
constexpr int exitBadInput = 2;

// Lower-case, as the log writes them; indexed by PlayEventKind.
constexpr std::array<const char*, playEventKindCount> eventNames{
    "single-landed", "double-landed", "square-cleared",  "ring-broken",     "level-completed",
    "board-dealt",   "panel-shown",   "panel-withdrawn", "texture-changed",
};

// What the game's loop does after each frame and any new window: the frame's events are heard
// (here also counted for the digest and logged), then the list is emptied.
class EventStep final : public FrameEventSink {
public:
    EventCounts counts{};
    ReplaySound* sound = nullptr;
    std::ofstream log; // open: one line per event

    void finishFrameEvents(GameState& state) override {
        ++frame;
        for (int i = 0; i < state.events.count; ++i) {
            const PlayEvent& e = state.events.list[static_cast<std::size_t>(i)];
            ++counts[static_cast<std::size_t>(e.kind)];
            if (log.is_open()) {
                log << frame << " " << eventNames[static_cast<std::size_t>(e.kind)] << " " << e.cell
                    << "\n";
            }
        }
        if (sound != nullptr && state.paused) {
            silentReplayFrame(*sound); // the window pauses its sound device with the game
        } else if (sound != nullptr) {
            mixReplayFrame(*sound, state.events);
        }
        clearPlayEvents(state.events);
    }

private:
    int frame = 0; // the frame whose events are finished next, less one
};

bool writeDigest(const RunnerOptions& options, const GameState& state, std::uint64_t trail,
                 const EventCounts& counts, std::ostream& err) {
    if (options.digestPath.empty()) {
        return true;
    }
    if (options.digestPath == "-") {
        writeStateDigest(std::cout, state, options.frames, trail, &counts);
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream file(options.digestPath, std::ios::binary); // the same bytes on every system
    writeStateDigest(file, state, options.frames, trail, &counts);
    file.close();
    if (!file) {
        err << "cannot write the digest " << options.digestPath << "\n";
        return false;
    }
    return true;
}

// The frames as the game's loop runs them: input, the frame, the swap, the keyboard controls.
bool playFrames(const RunnerOptions& options, HeadlessHost& host, GameState& state,
                std::uint64_t& trail) {
    for (int frame = 1; frame <= options.frames; ++frame) {
        host.startFrame(frame);
        runLoopPass(state, host);
        if (host.failed()) {
            return false;
        }
        trail = foldStateTrail(trail, state);
    }
    return true;
}

// Full volume, the loop only with --music; or the settings file's choices, --music turning the
// loop on at the file's volume.
ReplayMix replayMix(const RunnerOptions& options) {
    if (options.settingsPath.empty()) {
        return {true, 100, options.music, 100};
    }
    const Settings& s = options.settings;
    return {s.effects, s.effectsVolume, s.music || options.music, s.musicVolume};
}

// Opens what --audio and --events ask for; false after a failure, reported to err.
bool startListening(const RunnerOptions& options, EventStep& step,
                    std::unique_ptr<ReplaySound>& sound, std::ostream& err) {
    if (!options.eventsPath.empty()) {
        step.log.open(options.eventsPath, std::ios::binary);
        if (!step.log) {
            err << "cannot write the events " << options.eventsPath << "\n";
            return false;
        }
    }
    if (!options.audioPath.empty()) {
        sound = std::make_unique<ReplaySound>();
        if (!openReplaySound(*sound, options.audioPath, replayMix(options), options.frames, err)) {
            return false;
        }
        step.sound = sound.get();
    }
    return true;
}

bool stopListening(const RunnerOptions& options, EventStep& step, ReplaySound* sound,
                   std::ostream& err) {
    const bool heard = sound == nullptr || closeReplaySound(*sound, err);
    if (step.log.is_open()) {
        step.log.close();
        if (!step.log) {
            err << "cannot write the events " << options.eventsPath << "\n";
            return false;
        }
    }
    return heard;
}

} // namespace

int runHeadless(const RunnerOptions& options, const Timeline& timeline, std::ostream& err) {
    const auto state = std::make_unique<GameState>();
    OffscreenContext offscreen;
    HeadlessHost host(options, timeline, offscreen, err);
    if (!openScene(offscreen, options, *state, host, host.textures)) {
        err << "cannot make an offscreen Mesa context of " << options.width << "x" << options.height
            << "\n";
        return exitRunFailed;
    }
    applyPlaySettings(options.settings, *state);
    EventStep step;
    std::unique_ptr<ReplaySound> sound;
    if (!startListening(options, step, sound, err)) {
        closeOffscreenContext(offscreen);
        return exitRunFailed;
    }
    host.listenToEvents(step);
    std::uint64_t trail = emptyStateTrail;
    const bool played = playFrames(options, host, *state, trail);
    if (played && options.frames > 0) {
        step.finishFrameEvents(*state); // the last frame's
    }
    closeOffscreenContext(offscreen);
    const bool heard = stopListening(options, step, sound.get(), err);
    if (!played || !heard || !writeDigest(options, *state, trail, step.counts, err)) {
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
    if (!readRunnerSettings(options, error)) {
        std::cerr << "zelvo3d-headless: " << error << "\n";
        return exitBadInput;
    }
    return runHeadless(options, timeline, std::cerr);
}

} // namespace zelvo
