// What a save writes into the file the player has: the changed options' values, nothing else.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zelvo {
namespace {

// The file text and the expected text are std::string because some rows hold zero bytes, which a
// plain char pointer would cut short. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct MergeCase {
    const char* name;
    std::string file;
    OptionSet changed;
    std::string expected;
};

// The length is given because a string built from the bare pointer would end at the leading zero
// byte and come out empty. The minus 1 drops the zero that closes the literal.
std::string withNul() {
    static constexpr char text[] = "\0junk\nmusic = on\n";
    return std::string(text, sizeof text - 1);
}

// The same bytes as withNul with only the music value changed, so the line with the zero byte has
// to come through untouched.
std::string withNulMerged() {
    static constexpr char text[] = "\0junk\nmusic = off\n";
    return std::string(text, sizeof text - 1);
}

// The game's options in these cases: effects, music and rumble off, backdrop wide, volume 7.
Settings gameSettings() {
    Settings settings;
    settings.effects = false;
    settings.music = false;
    settings.rumble = false;
    settings.backdrop = BackdropMode::wide;
    // One digit where a row's file has two, so the text after the value has to move up:
    // "effects_volume=80;loud" becomes "effects_volume=7;loud".
    settings.effectsVolume = 7;
    return settings;
}

// An option with no valid line gets a new one at the end, with the file's own line ending. Where
// several lines set it, the last valid one is edited. The byte order mark before "backdrop" is a
// separate literal because the letters b and a would otherwise be read as more hex digits of the
// escape.
const MergeCase mergeCases[] = {
    {"only_the_changed_line",
     "# mine\n\nmusic = on\nvolume = 3\njust words\n[zelvo3d]\neffects = on\n",
     {SettingsOption::effects},
     "# mine\n\nmusic = on\nvolume = 3\njust words\n[zelvo3d]\neffects = off\n"},
    {"inline_comment_kept",
     "music = on # quiet please\n",
     {SettingsOption::music},
     "music = off # quiet please\n"},
    {"semicolon_comment_without_space",
     "effects_volume=80;loud\n",
     {SettingsOption::effectsVolume},
     "effects_volume=7;loud\n"},
    {"spacing_and_case_kept", "  MUSIC\t=\tOn  \n", {SettingsOption::music}, "  MUSIC\t=\toff  \n"},
    {"bom_and_crlf_kept",
     "\xEF\xBB\xBFmusic = off\r\n",
     {SettingsOption::effects},
     "\xEF\xBB\xBFmusic = off\r\neffects = off\r\n"},
    {"cr_only_line_ends_kept",
     "music = on\rbackdrop = classic\r",
     {SettingsOption::music},
     "music = off\rbackdrop = classic\r"},
    {"a_last_line_without_an_end",
     "music = on",
     {SettingsOption::rumble},
     "music = on\nrumble = off\n"},
    {"the_deciding_line_changes",
     "music = off\nmusic = on\n",
     {SettingsOption::music},
     "music = off\nmusic = off\n"},
    {"a_bad_value_stays_and_the_good_line_changes",
     "music = on\nmusic = maybe\n",
     {SettingsOption::music},
     "music = off\nmusic = maybe\n"},
    {"a_bad_value_alone_gets_a_line_after_it",
     "music = maybe\n",
     {SettingsOption::music},
     "music = maybe\nmusic = off\n"},
    {"options_not_changed_keep_the_file_value",
     "music_volume = 5\nbackdrop = classic\n",
     {SettingsOption::effects},
     "music_volume = 5\nbackdrop = classic\neffects = off\n"},
    {"several_at_once_in_file_order",
     "backdrop = classic\nmusic = on\n",
     {SettingsOption::music, SettingsOption::backdrop, SettingsOption::rumble},
     "backdrop = wide\nmusic = off\nrumble = off\n"},
    {"an_empty_file", "", {SettingsOption::backdrop}, "backdrop = wide\n"},
    {"a_bom_alone",
     "\xEF\xBB\xBF",
     {SettingsOption::backdrop},
     "\xEF\xBB\xBF"
     "backdrop = wide\n"},
    {"nul_bytes_kept", withNul(), {SettingsOption::music}, withNulMerged()},
    {"nothing_changed", "junk\n", {}, "junk\n"},
};

class MergeSettingsTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeSettingsTest, ChangesOnlyTheGamesOptions) {
    const MergeCase& c = GetParam();
    std::array<char, 1024> out{};
    const std::size_t length = mergeSettings(c.file, gameSettings(), c.changed, out);
    // Built from the returned length, so zero bytes are compared too and the unused rest of the
    // buffer is not.
    EXPECT_EQ(std::string(out.data(), length), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeSettingsTest, testing::ValuesIn(mergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The merged line "music = off" with its line end needs 12 bytes and the buffer has 8. The result
// is 0, not a shortened file.
TEST(MergeSettingsTest, RefusesABufferTooSmall) {
    std::array<char, 8> small{};
    EXPECT_EQ(mergeSettings("music = on\n", gameSettings(), {SettingsOption::music}, small), 0u);
}

} // namespace
} // namespace zelvo
