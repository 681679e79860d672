#include "headless_run.h"

#include "headless_host.h"
#include "state_digest.h"
#include "state_trail.h"
#include "title_icon.h"
#include "tools/offscreen/offscreen_context.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace zelvo {

namespace {

constexpr int exitDone = 0;
constexpr int exitRunFailed = 1;
constexpr int exitBadInput = 2;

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

} // namespace

int runHeadless(const RunnerOptions& options, const Timeline& timeline, std::ostream& err) {
    const auto state = std::make_unique<GameState>();
    OffscreenContext offscreen;
    HeadlessHost host(options, timeline, offscreen, err);
    if (!openScene(offscreen, options, *state, host)) {
        err << "cannot make an offscreen Mesa context of " << options.width << "x" << options.height
            << "\n";
        return exitRunFailed;
    }
    std::uint64_t trail = emptyStateTrail;
    const bool played = playFrames(options, host, *state, trail);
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
