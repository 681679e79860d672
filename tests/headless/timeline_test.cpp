// Timelines and command lines are refused with a message that says where the fault is.
#include "game/key_codes.h"
#include "tools/headless/runner_options.h"
#include "tools/headless/timeline.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zelvo {

namespace {

// Each row must fail to parse and leave its fault as a part of the error. Searching for a part,
// not comparing the whole, leaves the rest of the wording free to change.
TEST(Timeline, BadLineIsRefusedNamingItsNumber) {
    struct Case {
        const char* text;
        const char* fault; // a part of the message
    };
    const std::array<Case, 14> cases{{
        {"1 jump", "line 1: unknown event \"jump\""},
        {"1 click\n\n# fine\n2 down", "line 4: down takes one key"},
        {"1 down F1", "line 1: unknown key \"F1\""},
        {"1 down PAUSED", "line 1: unknown key \"PAUSED\""},
        {"1 up ab", "line 1: unknown key \"ab\""},
        {"0 click", "line 1: expected a frame number from 1 up, found \"0\""},
        {"-3 click", "line 1: expected a frame number"},
        {"x click", "line 1: expected a frame number"},
        {"99999999999 click", "line 1: expected a frame number"},
        {"1 click\n2", "line 2: no event after the frame number"},
        {"1 pointer 10", "line 1: pointer takes two whole numbers"},
        {"1 pointer 10 2.5", "line 1: pointer takes two whole numbers"},
        {"1 click now", "line 1: click takes nothing after it"},
        {"1 click\r\n2 reinit 1\r\n", "line 2: reinit takes nothing after it"},
    }};
    for (const Case& c : cases) {
        // Fresh for each row, so that a message left by the row before cannot satisfy the search.
        Timeline timeline;
        std::string error;
        EXPECT_FALSE(parseTimeline(c.text, timeline, error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " gave: " << error;
    }
}

// A bad word is quoted short and escaped: a huge or binary line still gives one short line.
TEST(Timeline, BadWordsAreQuotedShortAndEscaped) {
    // Ten times 2^20, or 10,485,760, characters in a single word. Round brackets matter here:
    // braces would make a string of the listed characters instead of a count.
    const std::string huge(std::size_t{10} << 20, 'y');
    // The text is a std::string, as one row holds a zero byte, at which a plain character pointer
    // would end.
    struct Case {
        std::string text;
        std::string quote;
    };
    // The explicit length 3 keeps the zero byte and the "b" after it; without it the word would be
    // just "a". The doubled backslashes in the expected quotes stand for visible text: the message
    // spells the byte out as \x00. Quote marks and backslashes are escaped too, so a word cannot
    // seem to end its own quotation early.
    const std::array<Case, 4> cases{{
        {huge + " click", "found \"yyyyyyyyyyyyyyyyyyyyyyyy\"..."},
        {"1 down " + std::string("a\0b", 3), "unknown key \"a\\x00b\""},
        {"1 \x1b[31mred", "unknown event \"\\x1b[31mred\""},
        {"1 \"quoted\\", "unknown event \"\\x22quoted\\x5c\""},
    }};
    for (const Case& c : cases) {
        Timeline timeline;
        std::string error;
        EXPECT_FALSE(parseTimeline(c.text, timeline, error));
        EXPECT_NE(error.find(c.quote), std::string::npos) << error;
        // The limit covers the whole message, not just the quoted word. If it is broken, the
        // failure prints 200 characters at most instead of megabytes.
        EXPECT_LT(error.size(), 120u) << error.substr(0, 200);
        for (char ch : error) {
            // Where char is signed, a byte from 0x80 up would be negative and fail the comparison.
            // The cast makes it 128 to 255, so only control codes below 0x20 fail.
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "raw control byte in " << error;
        }
    }
}

// Only a file is a timeline: a folder was once read as an empty one.
TEST(Timeline, FileThatIsNoTimelineIsRefused) {
    // The temporary folder stands for a path that exists but is no regular file; the name inside
    // it stands for one that does not exist. Both must give the same message.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    Timeline timeline;
    std::string error;
    EXPECT_FALSE(readTimelineFile(folder.string(), timeline, error));
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
    EXPECT_FALSE(readTimelineFile((folder / "no such timeline").string(), timeline, error));
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
}

TEST(Timeline, NamedKeysInEitherCase) {
    struct Case {
        const char* name;
        int key;
    };
    // Upper, lower and mixed case are spread over the names; PAUSE comes in two spellings that
    // must give one key.
    const std::array<Case, 9> cases{{
        {"LEFT", keyLeft},
        {"right", keyRight},
        {"Up", keyUp},
        {"DOWN", keyDown},
        {"PAUSE", keyPause},
        {"pause", keyPause},
        {"TAB", keyTab},
        {"ENTER", keyEnter},
        {"ESCAPE", keyEscape},
    }};
    for (const Case& c : cases) {
        Timeline timeline;
        std::string error;
        // The name is read once in a press and once in a release. The second line has no newline
        // at its end and must still count.
        ASSERT_TRUE(
            parseTimeline(std::string("5 down ") + c.name + "\n6 up " + c.name, timeline, error))
            << error;
        // An assertion that stops the test, since the next lines index both events.
        ASSERT_EQ(timeline.size(), 2u);
        EXPECT_EQ(timeline[0].key, c.key) << c.name;
        EXPECT_EQ(timeline[1].key, c.key) << c.name;
    }
}

TEST(Timeline, EventsComeInFrameOrderAndFileOrderWithinAFrame) {
    // The frames are out of order on purpose, among a "\r\n" ending, a comment after an event, a
    // blank line, a lower-case key, a negative coordinate and a last line without a newline.
    const char* text = "# a replay\r\n"
                       "3 up left   # let go\n"
                       "1 down LEFT\n"
                       "\n"
                       "3 pointer -5 700\n"
                       "2 down q\n"
                       "2 down 7\n"
                       "1 click\n"
                       "4 reinit";
    Timeline timeline;
    std::string error;
    ASSERT_TRUE(parseTimeline(text, timeline, error)) << error;
    struct Expected {
        int frame;
        TimelineAction action;
        int key, x, y, line;
    };
    const std::vector<Expected> expected{
        {1, TimelineAction::KeyDown, keyLeft, 0, 0, 3},
        {1, TimelineAction::Click, 0, 0, 0, 8},
        {2, TimelineAction::KeyDown, keyOf('Q'), 0, 0, 6},
        {2, TimelineAction::KeyDown, keyOf('7'), 0, 0, 7},
        {3, TimelineAction::KeyUp, keyLeft, 0, 0, 2},
        {3, TimelineAction::Pointer, 0, -5, 700, 5},
        {4, TimelineAction::Reinit, 0, 0, 0, 9},
    };
    ASSERT_EQ(timeline.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TimelineEvent& e = timeline[i];
        EXPECT_EQ(e.frame, expected[i].frame) << i;
        EXPECT_EQ(e.action, expected[i].action) << i;
        EXPECT_EQ(e.line, expected[i].line) << i;
        // Only the fields an action uses are compared; the zeros in the other columns are fillers
        // and promise nothing.
        if (e.action == TimelineAction::Pointer) {
            EXPECT_EQ(e.x, expected[i].x);
            EXPECT_EQ(e.y, expected[i].y);
        } else if (e.action == TimelineAction::KeyDown || e.action == TimelineAction::KeyUp) {
            EXPECT_EQ(e.key, expected[i].key) << i;
        }
    }
}

TEST(RunnerOptions, BadCommandLinesAreRefused) {
    struct Case {
        std::vector<const char*> args;
        const char* fault;
    };
    // The arguments exclude the program name. Each row has one fault: "2=a.png" is within 1..3,
    // for instance, so only its clash with --logic-only is left to refuse. "Wide" fails because of
    // its capital, unlike key names, which are taken in either case.
    const std::array<Case, 12> cases{{
        {{}, "--frames N is required"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--frames", "ten"}, "--frames takes a whole number"},
        {{"--frames", "3", "--size", "640"}, "--size takes WIDTHxHEIGHT"},
        {{"--frames", "3", "--size", "0x480"}, "--size takes WIDTHxHEIGHT"},
        {{"--frames", "3", "--shot", "4=a.png"}, "the frame must be 1..3"},
        {{"--frames", "3", "--shot", "2="}, "--shot takes FRAME=PATH.png"},
        {{"--frames", "3", "--fullscreen"}, "unknown option --fullscreen"},
        {{"--frames", "3", "--backdrop", "Wide"}, "--backdrop takes classic or wide"},
        {{"--frames", "3", "--backdrop"}, "--backdrop needs a value"},
        {{"--frames", "3", "--logic-only", "--shot", "2=a.png"}, "--shot needs the frames drawn"},
    }};
    for (const Case& c : cases) {
        // The program name goes first, as main receives it, and is counted, so the empty row gives
        // a count of 1.
        std::vector<const char*> argv{"zelvo3d-headless"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), options, error))
            << c.fault;
        EXPECT_NE(error.find(c.fault), std::string::npos) << "gave: " << error;
    }
}

TEST(RunnerOptions, EveryOptionIsRead) {
    // --shot comes twice to show that it collects, and its second frame, 40, is the highest that
    // --frames 40 allows.
    const std::array<const char*, 15> argv{
        "zelvo3d-headless", "--frames", "40",     "--size",     "320x200",
        "--timeline",       "t.txt",    "--shot", "1=a.png",    "--shot",
        "40=b.png",         "--digest", "-",      "--backdrop", "wide"};
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), options, error))
        << error;
    EXPECT_EQ(options.frames, 40);
    EXPECT_EQ(options.width, 320);
    EXPECT_EQ(options.height, 200);
    EXPECT_EQ(options.timelinePath, "t.txt");
    ASSERT_EQ(options.shots.size(), 2u);
    EXPECT_EQ(options.shots[1].frame, 40);
    EXPECT_EQ(options.shots[1].path, "b.png");
    EXPECT_EQ(options.digestPath, "-");
    EXPECT_EQ(options.render.backdrop, BackdropFit::wide);
}

TEST(RunnerOptions, TheBackdropIsClassicUnlessAskedOtherwise) {
    // --frames is there because a command line without it is refused.
    const std::array<const char*, 3> argv{"zelvo3d-headless", "--frames", "1"};
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), options, error));
    EXPECT_EQ(options.render.backdrop, BackdropFit::classic);
}

// --settings reads the file as the game does; --backdrop, wherever it stands, outweighs it.
TEST(RunnerOptions, TheSettingsFileGivesTheOptionsAndBackdropOutweighsIt) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "zelvo-runner-settings.ini";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before anything reads it. The last line has no "=" and must not make the reading
    // fail.
    std::ofstream(path) << "backdrop = wide\nguide = on\ncounter = on\nkeys = responsive\n"
                           "language = en\neffects = off\nmusic_volume = 7\nnonsense\n";
    struct Case {
        std::vector<const char*> args;
        BackdropFit backdrop;
    };
    const std::array<Case, 3> cases{{
        {{}, BackdropFit::wide},
        {{"--backdrop", "classic"}, BackdropFit::classic},
        {{"--backdrop", "wide"}, BackdropFit::wide},
    }};
    for (const Case& c : cases) {
        std::vector<const char*> argv{"zelvo3d-headless", "--frames", "1"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // A named copy, because argv keeps only a pointer into it; the characters of a temporary
        // string would be gone before the parser ran.
        const std::string file = path.string();
        // --settings comes after --backdrop here, so a rule that the later option wins would fail
        // the second row, where classic must hold against the file's wide.
        argv.insert(argv.end(), {"--settings", file.c_str()});
        RunnerOptions options;
        std::string error;
        ASSERT_TRUE(parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), options, error));
        // Runs after the parser, which supplies the path of the file to read.
        ASSERT_TRUE(readRunnerSettings(options, error)) << error;
        EXPECT_EQ(options.render.backdrop, c.backdrop);
        EXPECT_TRUE(options.render.guide);
        EXPECT_TRUE(options.render.counter);
        EXPECT_EQ(options.render.language, TextLanguage::en);
        EXPECT_EQ(options.settings.keys, KeyRepeat::responsive);
        EXPECT_FALSE(options.settings.effects);
        EXPECT_EQ(options.settings.musicVolume, 7);
    }
    std::filesystem::remove(path);
}

TEST(RunnerOptions, ASettingsFileThatIsNoFileIsRefused) {
    for (const std::filesystem::path& path :
         {std::filesystem::temp_directory_path(),
          std::filesystem::temp_directory_path() / "no such settings.ini"}) {
        RunnerOptions options;
        // The path is set directly, without the parser, so the refusal can come only from the
        // reader.
        options.settingsPath = path.string();
        std::string error;
        EXPECT_FALSE(readRunnerSettings(options, error));
        EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
    }
}

} // namespace

} // namespace zelvo
