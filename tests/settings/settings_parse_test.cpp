/*
 * Checks the settings parser on a table of texts, then checks that the writer's output goes back
 * through that parser unchanged. Each table row gives the options expected and how many lines were
 * rejected, with the number of the first. Expected options are built from the defaults by with(),
 * so a row states only what differs from a fresh Settings. The writer's tests need no expected
 * text: they parse what was written and compare the options.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zelvo {
namespace {

// Takes a plain function pointer, so the lambdas passed in must capture nothing. Each call starts
// from fresh defaults, and no row can affect another.
Settings with(void (*change)(Settings&)) {
    Settings settings;
    change(settings);
    return settings;
}

struct ParseCase {
    const char* name;
    std::string text;
    Settings expected;
    int rejectedLines;
    // Counted from 1, with blank and comment lines included; 0 means that no line was rejected.
    int firstRejectedLine;
};

// The zero byte opens the second line, so that line is rejected and effects keeps its default. The
// explicit length carries the text past that byte, and the minus 1 leaves out the literal's
// closing zero.
std::string withNul() {
    static constexpr char text[] = "music = off\n\0effects = off\n";
    return std::string(text, sizeof text - 1);
}

// A rejected line leaves its option as it was, while a later valid line replaces an earlier one.
// Line numbers hold for bare carriage returns too: in "music = off\rjunk\r\r" the bad line is
// number 2, and the blank line after it is not counted as rejected.
const ParseCase parseCases[] = {
    {"empty", "", Settings{}, 0, 0},
    {"every_option",
     "effects = off\neffects_volume = 0\nmusic = off\nmusic_volume = 100\nrumble = off\n"
     "backdrop = wide\nguide = on\nkeys = responsive\ncounter = on\nlanguage = en\n"
     "fullscreen = desktop\nsmooth_edges = on\n",
     with([](Settings& s) {
         s.effects = false;
         // The two volumes sit at the ends of the accepted range, 0 and 100; a later row has 101
         // and -1 rejected.
         s.effectsVolume = 0;
         s.music = false;
         s.musicVolume = 100;
         s.rumble = false;
         s.backdrop = BackdropMode::wide;
         s.guide = true;
         s.keys = KeyRepeat::responsive;
         s.counter = true;
         s.language = Language::en;
         s.fullscreen = FullscreenKind::desktop;
         s.smoothEdges = true;
     }),
     0, 0},
    {"case_spaces_crlf_comments_sections",
     "# mine\r\n[zelvo3d]\r\n  EFFECTS\t=\tNo  \r\n; quiet\r\nBackdrop=Wide", with([](Settings& s) {
         // "No" is taken as off in any case. The Backdrop line that follows has no line end and
         // must still be read.
         s.effects = false;
         s.backdrop = BackdropMode::wide;
     }),
     0, 0},
    {"later_line_wins", "music = off\nmusic = on\n", Settings{}, 0, 0},
    {"inline_comments_bom_and_cr_line_ends",
     "\xEF\xBB\xBFmusic = off # quiet please\rbackdrop = wide ; mine\reffects_volume = 5#\r",
     with([](Settings& s) {
         s.music = false;
         s.backdrop = BackdropMode::wide;
         // The text is "5#" with no space between, so a comment sign ends the value even when it
         // touches it.
         s.effectsVolume = 5;
     }),
     0, 0},
    {"cr_only_lines_are_counted", "music = off\rjunk\r\r",
     with([](Settings& s) { s.music = false; }), 1, 2},
    {"a_comment_is_no_value", "music = # off\n", Settings{}, 1, 1},
    {"choices_back_to_the_first_word",
     "keys = responsive\nKEYS = Classic\nlanguage = en\nlanguage = RU\nfullscreen = Desktop\n"
     "fullscreen = classic\n",
     Settings{}, 0, 0},
    {"bad_values_keep_defaults",
     "effects = maybe\neffects_volume = 101\nmusic_volume = -1\nmusic_volume = 4.5\n"
     "rumble =\nbackdrop = tall\n",
     Settings{}, 6, 1},
    {"bad_words_for_the_playing_help",
     "guide = maybe\nkeys = fast\nkeys = 1\ncounter = 2\nlanguage = de\nlanguage = english\n"
     "fullscreen = on\nsmooth_edges = 4\nkeys = responsive classic\n",
     Settings{}, 9, 1},
    {"pace_of_play_within_its_ranges",
     "fall_speed = -2\nmouse_steps = 1\nfall_speed = +1\nMOUSE_STEPS = 5\n", with([](Settings& s) {
         // The later "+1" replaces the earlier -2. A plus sign is accepted for the fall speed, but
         // the next row has "+2" rejected for the mouse steps.
         s.fallSpeed = 1;
         s.mouseSteps = 5;
     }),
     0, 0},
    {"pace_of_play_outside_its_ranges",
     "fall_speed = 3\nfall_speed = -3\nfall_speed = 1.5\nfall_speed = --1\nmouse_steps = 0\n"
     "mouse_steps = 6\nmouse_steps = -1\nmouse_steps = +2\nfall_speed =\n",
     Settings{}, 9, 1},
    {"huge_number_does_not_overflow", "effects_volume = 99999999999999999999999\n", Settings{}, 1,
     1},
    {"unknown_key_and_no_equals", "music = off\nvolume = 3\njust words\n",
     with([](Settings& s) { s.music = false; }), 2, 2},
    {"nul_byte_is_a_bad_line", withNul(), with([](Settings& s) { s.music = false; }), 1, 2},
};

class ParseSettingsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettingsTest, GivesTheOptionsAndCountsWhatItCannotRead) {
    const ParseCase& c = GetParam();
    const SettingsParse parse = parseSettings(c.text);
    EXPECT_EQ(parse.settings, c.expected);
    EXPECT_EQ(parse.rejectedLines, c.rejectedLines);
    EXPECT_EQ(parse.firstRejectedLine, c.firstRejectedLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseSettingsTest, testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatSettingsTest, WritesWhatTheParserReadsBack) {
    const Settings changed = with([](Settings& s) {
        s.effects = false;
        s.musicVolume = 7;
        s.backdrop = BackdropMode::wide;
    });
    const Settings helped = with([](Settings& s) {
        s.guide = true;
        s.keys = KeyRepeat::responsive;
        s.counter = true;
        s.language = Language::en;
        s.fullscreen = FullscreenKind::desktop;
        s.smoothEdges = true;
        // A negative value, so the minus sign has to survive both writing and reading.
        s.fallSpeed = -2;
        s.mouseSteps = 1;
    });
    for (const Settings& settings : {Settings{}, changed, helped}) {
        std::array<char, 1024> text{};
        const std::size_t length = formatSettings(settings, text);
        // Stops here on an empty result, because empty text parses to the defaults and the first
        // round, which writes the defaults, would pass with nothing written.
        ASSERT_GT(length, 0u);
        const SettingsParse parse = parseSettings({text.data(), length});
        EXPECT_EQ(parse.settings, settings);
        // Matching options are not enough: a line the parser refused could go unnoticed if its
        // option happened to hold the default.
        EXPECT_EQ(parse.rejectedLines, 0);
    }
}

// Two limits of the writer: a buffer that cannot hold the whole text gives 0, and volumes out of
// range are written as the nearest end. Written as they stand, 250 and -3 would be rejected on
// reading and the defaults would come back.
TEST(FormatSettingsTest, RefusesABufferTooSmallAndClampsVolumes) {
    std::array<char, 16> small{};
    EXPECT_EQ(formatSettings(Settings{}, small), 0u);

    Settings loud;
    loud.effectsVolume = 250;
    loud.musicVolume = -3;
    std::array<char, 1024> text{};
    const std::size_t length = formatSettings(loud, text);
    const Settings back = parseSettings({text.data(), length}).settings;
    EXPECT_EQ(back.effectsVolume, maxVolume);
    EXPECT_EQ(back.musicVolume, minVolume);
}

} // namespace
} // namespace zelvo
