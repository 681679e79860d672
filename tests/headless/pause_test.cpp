// The Pause key holds the game: a replay paused for 300 frames ends as the same replay without
// the pause, played 300 frames fewer, in every digest field but the frame count and the trail,
// and no event of play, hence no sound, comes while it is paused. The runs are the real headless
// runner's, logic alone and drawn.
#include "tools/headless/headless_run.h"
#include "tools/headless/timeline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zelvo {
namespace {

constexpr int pauseFrames = 300;

std::string scratch(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("zelvo-pause-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Played {
    std::string digest;      // without the frame count and the trail
    std::vector<int> events; // the frame of each event of play
    std::string pieceHeight, hitFlash;
};

std::string lineOf(const std::string& json, const std::string& name) {
    const std::size_t at = json.find("\"" + name + "\": ");
    return at == std::string::npos ? "<missing>" : json.substr(at, json.find('\n', at) - at);
}

Played play(const std::string& timelineText, int frames, bool drawn) {
    Timeline timeline;
    std::string error;
    EXPECT_TRUE(parseTimeline(timelineText, timeline, error)) << error;
    RunnerOptions options;
    options.frames = frames;
    options.width = 64;
    options.height = 48;
    options.logicOnly = !drawn;
    options.digestPath = scratch("digest.json");
    options.eventsPath = scratch("events.txt");
    std::ostringstream err;
    EXPECT_EQ(runHeadless(options, timeline, err), 0) << err.str();
    Played run;
    std::istringstream digest(readFile(options.digestPath));
    for (std::string line; std::getline(digest, line);) {
        if (line.find("\"frames\"") == std::string::npos &&
            line.find("\"trail\"") == std::string::npos) {
            run.digest += line + "\n";
        }
    }
    run.pieceHeight = lineOf(run.digest, "pieceHeight");
    run.hitFlash = lineOf(run.digest, "hitFlash");
    {
        std::ifstream log(options.eventsPath); // closed before the removal, which Windows refuses
        for (std::string line; std::getline(log, line);) {
            run.events.push_back(std::stoi(line));
        }
    }
    std::filesystem::remove(options.digestPath);
    std::filesystem::remove(options.eventsPath);
    return run;
}

// The timeline with a Pause tap before frame `at` and another 300 frames later; everything from
// `at` on comes 300 frames later.
std::string withPause(const std::string& text, int at) {
    std::string paused;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int frame = 0;
        std::string rest;
        if (!(words >> frame)) {
            continue; // comments and blank lines
        }
        std::getline(words, rest);
        paused += std::to_string(frame >= at ? frame + pauseFrames : frame) + rest + "\n";
    }
    for (int frame : {at, at + pauseFrames}) {
        paused += std::to_string(frame) + " down PAUSE\n" + std::to_string(frame) + " up PAUSE\n";
    }
    return paused;
}

struct PauseCase {
    const char* name;
    std::string timeline;
    int frames;  // of the run without the pause
    int pauseAt; // the first paused frame
    bool drawn;
};

std::string committed(const std::string& name) {
    return readFile(std::string(ZELVO_SOURCE_DIR) + "/tests/replays/" + name + ".timeline");
}

class PauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseTest, APausedReplayEndsAsTheSameReplayWithoutThePause) {
    const PauseCase& c = GetParam();
    const Played before = play(c.timeline, c.pauseAt - 1, false);
    if (std::string(c.name).find("MidFall") != std::string::npos) {
        EXPECT_NE(before.pieceHeight, "\"pieceHeight\": 0,") << "the block is in flight";
    }
    if (std::string(c.name).find("Flash") != std::string::npos) {
        EXPECT_NE(before.hitFlash, "\"hitFlash\": 0,") << "the flash runs";
    }
    const Played plain = play(c.timeline, c.frames, c.drawn);
    const Played paused = play(withPause(c.timeline, c.pauseAt), c.frames + pauseFrames, c.drawn);
    EXPECT_EQ(paused.digest, plain.digest);
    for (int frame : paused.events) {
        EXPECT_FALSE(frame >= c.pauseAt && frame < c.pauseAt + pauseFrames)
            << "an event of play in paused frame " << frame;
    }
    EXPECT_EQ(paused.events.size(), plain.events.size());
}

INSTANTIATE_TEST_SUITE_P(
    Replays, PauseTest,
    ::testing::Values(
        PauseCase{"MidFall", "", 400, 45, false}, PauseCase{"MidFallDrawn", "", 200, 45, true},
        PauseCase{"ArrowHeldAcrossThePause", "10 down RIGHT\n200 up RIGHT\n", 400, 100, false},
        PauseCase{"FlashAndRingReplay", committed("square_and_ring"), 2496, 430, false},
        PauseCase{"MidFallOverAContextChange", committed("reinit_mid_fall"), 700, 140, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo
