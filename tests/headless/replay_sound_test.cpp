// Replays you can hear: the headless runner's WAV against its own log of the frames' events.
// Every landing and cleared square starts a sound within one frame of its own, and once an
// effect has had a second and a half the mix is silent until the next event.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zelvo {
namespace {

constexpr int rate = 48000;
constexpr int framesPerGameFrame = 800;
constexpr double silenceAfterSeconds = 1.5;
constexpr double silenceLevel = 0.001; // -60 dBFS

struct LoggedEvent {
    int frame = 0;
    std::string kind;
    int cell = 0;
};

struct Replay {
    std::vector<float> mono; // the louder channel of each frame, signed
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
    std::vector<LoggedEvent> events;
};

std::string scratchPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("zelvo-replay-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// Plays the timeline file (a path from the source folder, or absolute) for its sound and events.
Replay playTimelineFile(const std::string& timelinePath, int frames,
                        const std::string& extra = {}) {
    const std::string name = std::filesystem::path(timelinePath).stem().string();
    const std::string wav = scratchPath(name + ".wav");
    const std::string log = scratchPath(name + ".events");
    const std::string command = std::string("cd ") + ZELVO_SOURCE_DIR + " && " + ZELVO_HEADLESS +
                                " --logic-only --frames " + std::to_string(frames) +
                                " --timeline " + timelinePath + " --audio " + wav + " --events " +
                                log + extra;
    Replay r;
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "the runner failed: " << command;
        return r;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
    EXPECT_NE(file, nullptr);
    std::vector<float> stereo(static_cast<std::size_t>(info.frames * info.channels));
    r.frames = sf_readf_float(file, stereo.data(), info.frames);
    sf_close(file);
    r.channels = info.channels;
    r.sampleRate = info.samplerate;
    for (std::int64_t i = 0; i < r.frames; ++i) {
        const float l = stereo[static_cast<std::size_t>(2 * i)];
        const float rt = stereo[static_cast<std::size_t>(2 * i + 1)];
        r.mono.push_back(std::fabs(l) > std::fabs(rt) ? l : rt);
    }
    {
        std::ifstream in(log); // closed before the removal, which Windows refuses for an open file
        LoggedEvent e;
        while (in >> e.frame >> e.kind >> e.cell) {
            r.events.push_back(e);
        }
    }
    std::filesystem::remove(wav);
    std::filesystem::remove(log);
    return r;
}

Replay play(const std::string& timeline, int frames, const std::string& extra = {}) {
    return playTimelineFile("tests/replays/" + timeline + ".timeline", frames, extra);
}

// Root mean square of a short window ending at sample end, straight and high-passed (the
// second difference), so that a bright sound starting over a dull one still shows.
struct Level {
    double plain = 0.0;
    double bright = 0.0;
};

Level levelBefore(const std::vector<float>& s, std::int64_t end, std::int64_t window) {
    Level l;
    const std::int64_t start = std::max<std::int64_t>(2, end - window);
    for (std::int64_t i = start; i < end && i < static_cast<std::int64_t>(s.size()); ++i) {
        const double x = s[static_cast<std::size_t>(i)];
        const double d =
            x - 2.0 * s[static_cast<std::size_t>(i - 1)] + s[static_cast<std::size_t>(i - 2)];
        l.plain += x * x;
        l.bright += d * d;
    }
    const double n = static_cast<double>(std::max<std::int64_t>(1, end - start));
    return {std::sqrt(l.plain / n), std::sqrt(l.bright / n)};
}

// An onset: within the frames given, a 2 ms window at least twice as loud, plainly or in its
// brightness, as the 2 ms ending 5 ms earlier, and clearly above silence.
bool hasOnset(const std::vector<float>& s, std::int64_t from, std::int64_t to) {
    constexpr std::int64_t window = rate / 500;
    constexpr std::int64_t lookBack = rate / 200;
    for (std::int64_t t = std::max(from, window + lookBack); t < to; t += window / 4) {
        const Level now = levelBefore(s, t + window, window);
        const Level before = levelBefore(s, t + window - lookBack, window);
        const bool louder = now.plain > 0.003 && now.plain > 2.0 * before.plain;
        const bool brighter = now.bright > 0.003 && now.bright > 2.0 * before.bright;
        if (louder || brighter) {
            return true;
        }
    }
    return false;
}

double peakBetween(const std::vector<float>& s, std::int64_t from, std::int64_t to) {
    double peak = 0.0;
    for (std::int64_t i = std::max<std::int64_t>(0, from);
         i < to && i < static_cast<std::int64_t>(s.size()); ++i) {
        peak = std::max(peak, static_cast<double>(std::fabs(s[static_cast<std::size_t>(i)])));
    }
    return peak;
}

// Frame f's sound is mixed into samples (f - 1) * 800 .. f * 800.
std::int64_t firstSampleOf(int frame) {
    return static_cast<std::int64_t>(frame - 1) * framesPerGameFrame;
}

struct ReplayCase {
    const char* timeline;
    int frames;
    int expectedOnsets; // landings and cleared squares in the run
};

class ReplaySoundTest : public testing::TestWithParam<ReplayCase> {};

TEST_P(ReplaySoundTest, EveryLandingAndClearSoundsAndSilenceFollows) {
    const ReplayCase& c = GetParam();
    const Replay r = play(c.timeline, c.frames);
    ASSERT_EQ(r.channels, 2);
    ASSERT_EQ(r.sampleRate, rate);
    ASSERT_EQ(r.frames, static_cast<std::int64_t>(c.frames) * framesPerGameFrame);
    int onsets = 0;
    for (const LoggedEvent& e : r.events) {
        if (e.kind.find("landed") == std::string::npos && e.kind != "square-cleared") {
            continue;
        }
        ++onsets;
        // Within one frame either side of the event's own frame.
        EXPECT_TRUE(hasOnset(r.mono, firstSampleOf(e.frame - 1), firstSampleOf(e.frame + 2)))
            << e.kind << " at frame " << e.frame;
    }
    EXPECT_EQ(onsets, c.expectedOnsets);
    for (std::size_t i = 0; i < r.events.size(); ++i) {
        const std::int64_t quietFrom = firstSampleOf(r.events[i].frame) +
                                       static_cast<std::int64_t>(silenceAfterSeconds * rate);
        const std::int64_t quietTo =
            i + 1 < r.events.size() ? firstSampleOf(r.events[i + 1].frame) : r.frames;
        if (quietFrom < quietTo) {
            EXPECT_LT(peakBetween(r.mono, quietFrom, quietTo), silenceLevel)
                << "after " << r.events[i].kind << " at frame " << r.events[i].frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplaySoundTest,
                         testing::Values(ReplayCase{"square_and_ring", 2496, 8},
                                         ReplayCase{"idle_3000", 3000, 15}),
                         [](const auto& info) { return std::string(info.param.timeline); });

// The loop only when asked for: a run with no event at all is silent without it.
TEST(ReplayMusicTest, TheLoopPlaysOnlyWithMusic) {
    for (const bool music : {false, true}) {
        const std::string wav =
            scratchPath(std::string("music-") + (music ? "on" : "off") + ".wav");
        const std::string command = std::string("cd ") + ZELVO_SOURCE_DIR + " && " +
                                    ZELVO_HEADLESS + " --size 64x48 --frames 120 --audio " + wav +
                                    (music ? " --music" : "");
        ASSERT_EQ(std::system(command.c_str()), 0);
        SF_INFO info{};
        SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
        std::filesystem::remove(wav);
        const double peak = peakBetween(samples, 0, static_cast<std::int64_t>(samples.size()));
        if (music) {
            EXPECT_GT(peak, 0.01);
        } else {
            EXPECT_EQ(peak, 0.0);
        }
    }
}

// With a settings file the replay sounds as the game with that file would: effects off are
// silent, a lower effects volume is quieter, and the loop follows the file's music option.
TEST(ReplaySettingsSoundTest, TheSettingsFilesSoundOptionsApply) {
    struct Case {
        const char* settings;
        double lowest, highest; // of the peak, as a share of the full-volume run's
    };
    const Case cases[] = {
        {"effects = off\nmusic = off\n", 0.0, 0.0},
        {"effects_volume = 25\nmusic = off\n", 0.05, 0.6},
        {"effects_volume = 100\nmusic = off\n", 0.99, 1.01},
        {"effects = off\nmusic = on\nmusic_volume = 100\n", 0.001, 10.0},
    };
    const Replay full = play("square_and_ring", 600);
    const double fullPeak = peakBetween(full.mono, 0, static_cast<std::int64_t>(full.mono.size()));
    ASSERT_GT(fullPeak, 0.01);
    for (const Case& c : cases) {
        const std::string path = scratchPath("settings.ini");
        std::ofstream(path) << c.settings;
        const Replay r = play("square_and_ring", 600, " --settings " + path);
        std::filesystem::remove(path);
        const double peak = peakBetween(r.mono, 0, static_cast<std::int64_t>(r.mono.size()));
        EXPECT_GE(peak, c.lowest * fullPeak) << c.settings;
        EXPECT_LE(peak, c.highest * fullPeak) << c.settings;
        EXPECT_EQ(r.events.size(), full.events.size()) << "the same play: " << c.settings;
    }
}

// Paused, the replay is silent, as the window's paused sound device is, even with an effect
// under way; the effect goes on where it stopped when play does.
TEST(ReplayPauseSoundTest, APausedReplayIsSilentAndThenPlaysOn) {
    const std::string path = scratchPath("pause.timeline");
    const Replay plain = play("square_and_ring", 500);
    {
        std::ifstream in(std::string(ZELVO_SOURCE_DIR) + "/tests/replays/square_and_ring.timeline");
        std::ofstream out(path);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            int frame = 0;
            std::string rest;
            if (words >> frame) {
                std::getline(words, rest);
                out << (frame >= 390 ? frame + 300 : frame) << rest << "\n";
            }
        }
        out << "390 down PAUSE\n390 up PAUSE\n690 down PAUSE\n690 up PAUSE\n";
    }
    const Replay paused = playTimelineFile(path, 800);
    std::filesystem::remove(path);
    ASSERT_EQ(paused.frames, 800 * framesPerGameFrame);
    const auto at = [](int frame) {
        return static_cast<std::int64_t>(frame - 1) * framesPerGameFrame;
    };
    // The square cleared in frame 385 still sounds in frame 389, before the pause.
    EXPECT_GT(peakBetween(paused.mono, at(389), at(390)), silenceLevel);
    EXPECT_EQ(peakBetween(paused.mono, at(390), at(690)), 0.0);
    // Afterwards every sample is the unpaused run's, 300 frames later.
    for (int frame : {690, 700, 780}) {
        EXPECT_EQ(peakBetween(paused.mono, at(frame), at(frame + 1)),
                  peakBetween(plain.mono, at(frame - 300), at(frame - 299)))
            << frame;
    }
}

} // namespace
} // namespace zelvo
