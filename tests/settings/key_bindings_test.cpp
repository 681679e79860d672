// Key bindings as the settings file gives them and the options panel changes them: the names,
// several keys to one action, what is refused, and where each key then goes.
#include "app/key_names.h"
#include "app/play_settings.h"
#include "app/settings.h"

#include "game/key_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zelvo {
namespace {

using Route = std::pair<int, int>; // a key, and the key-down entry it sets (-1: none)

struct BindingCase {
    const char* name;
    const char* file;
    // Counts lines, not names: one bad name refuses its whole line and the action keeps the keys
    // it had. "key_down = S, X, Z, C, V" adds 1 and leaves Down bound.
    int rejectedLines;
    std::vector<std::pair<KeyAction, std::string>> keys; // actions with their bound keys
    // An entry is known by the action's default key, not by the key pressed. After "key_turn_left
    // = Q", Q sets entry 'O', while O, now bound to nothing, gives -1.
    std::vector<Route> routes;
};

// Names match in any case and with loose spaces, so "a, left ,Keypad 4" comes back as "A, Left,
// Keypad 4". The word "none" is a valid value that unbinds the action, but an empty value is
// refused. A later line wins a contested key: after "key_colour = O", the line "key_turn_left = P,
// O" leaves colour with "none" and also takes P from turnRight.
const BindingCase bindingCases[] = {
    {"none_given_every_key_is_its_own",
     "",
     0,
     {{KeyAction::turnLeft, "O"}, {KeyAction::left, "Left"}, {KeyAction::level1, "1"}},
     {{'O', 'O'},
      {keyLeft, keyLeft},
      {'Q', 'Q'},
      {0x20, -1},
      {keyEscape, keyEscape},
      {keyTab, keyTab}}},
    {"a_letter_moves_its_action",
     "key_turn_left = Q\n",
     0,
     {{KeyAction::turnLeft, "Q"}},
     {{'Q', 'O'}, {'O', -1}, {'P', 'P'}}},
    {"several_keys_any_case",
     "KEY_LEFT = a, left ,Keypad 4\nkey_jump=space\n",
     0,
     {{KeyAction::left, "A, Left, Keypad 4"}, {KeyAction::jump, "Space"}},
     {{'A', keyLeft}, {keyLeft, keyLeft}, {0x64, keyLeft}, {0x20, 'M'}, {'M', -1}}},
    {"unknown_names_keep_the_default",
     "key_colour = Hyper\nkey_select = T, Banana\nkey_board = \n",
     3,
     {{KeyAction::colour, "Y"}, {KeyAction::select, "T"}, {KeyAction::board, "N"}},
     {{'Y', 'Y'}, {'T', 'T'}}},
    {"the_games_own_keys_are_not_bound",
     "key_colour = Escape\nkey_up = F1\nkey_down = F2\nkey_left = F3\nkey_right = Tab\n"
     "key_jump = Pause\nkey_select = Return\nkey_board = Left Alt\n",
     8,
     {{KeyAction::colour, "Y"}, {KeyAction::up, "Up"}, {KeyAction::jump, "M"}},
     {{keyEscape, keyEscape}, {keyF1, keyF1}, {keyTab, keyTab}, {keyPause, keyPause}}},
    {"a_list_repeating_a_key_or_too_long",
     "key_up = W, w\nkey_down = S, X, Z, C, V\nkey_left = A,,B\n",
     3,
     {{KeyAction::up, "Up"}, {KeyAction::down, "Down"}, {KeyAction::left, "Left"}},
     {}},
    {"a_later_line_takes_the_key",
     "key_colour = O\nkey_turn_left = P, O\nkey_turn_right = none\n",
     0,
     {{KeyAction::colour, "none"}, {KeyAction::turnLeft, "P, O"}, {KeyAction::turnRight, "none"}},
     {{'O', 'O'}, {'P', 'O'}, {'Y', -1}}},
    {"digits_punctuation_and_keypad",
     "key_level_1 = Keypad 1\nkey_level_2 = [\nkey_tilt_down = Right Ctrl, /\n",
     0,
     {{KeyAction::level1, "Keypad 1"},
      {KeyAction::level2, "["},
      {KeyAction::tiltDown, "Right Ctrl, /"}},
     {{0x61, '1'}, {'1', -1}, {0xDB, '2'}, {0xA3, 'K'}, {0xBF, 'K'}, {'K', -1}}},
};

class KeyBindingsFileTest : public testing::TestWithParam<BindingCase> {};

TEST_P(KeyBindingsFileTest, BindsWhatTheLinesNameAndRoutesTheKeys) {
    const BindingCase& c = GetParam();
    const SettingsParse parse = parseSettings(c.file);
    EXPECT_EQ(parse.rejectedLines, c.rejectedLines);
    const KeyBindings& bindings = parse.settings.keyBindings;
    for (const auto& [action, keys] : c.keys) {
        // Bindings are indexed by the action's numeric value, and keyListText prints them in bound
        // order, so the expected strings check the order of the keys as well.
        EXPECT_EQ(keyListText(bindings[static_cast<std::size_t>(action)]).view(), keys)
            << "action " << static_cast<int>(action);
    }
    const KeyRoutes routes = routesFor(bindings);
    for (const auto& [key, entry] : c.routes) {
        EXPECT_EQ(routedKey(routes, key), entry) << "key " << key;
    }

    // What is read is what a save writes back.
    std::array<char, 4096> text{};
    const std::size_t length = formatSettings(parse.settings, text);
    ASSERT_GT(length, 0u);
    // Only the written part of the buffer is parsed; the rest is still zero bytes.
    const SettingsParse again = parseSettings({text.data(), length});
    EXPECT_EQ(again.settings, parse.settings);
    // Zero even for cases that began with refused lines, because the save writes the bindings in
    // force and not the lines that were turned down.
    EXPECT_EQ(again.rejectedLines, 0);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, KeyBindingsFileTest, testing::ValuesIn(bindingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SwapCase {
    const char* name;
    const char* file; // the bindings before
    KeyAction action;
    int key;
    bool swapped;
    // Compared only when swapped is true; the {} in the other cases is a filler that the test
    // doesn't look at.
    KeyAction with;
    std::vector<std::pair<KeyAction, std::string>> keys; // after
};

// The pressed key replaces the action's whole list, and the former holder receives a key in
// exchange. With "key_up = W, Up", giving Up to down leaves down with "Up" and up with "W, Down",
// the new key standing where the old one was. An action that had no key has nothing to hand over,
// so when board takes Y, colour ends with "none".
const SwapCase swapCases[] = {
    {"a_free_key", "", KeyAction::jump, ' ', false, {}, {{KeyAction::jump, "Space"}}},
    {"a_key_of_another_action_swaps",
     "",
     KeyAction::turnLeft,
     'P',
     true,
     KeyAction::turnRight,
     {{KeyAction::turnLeft, "P"}, {KeyAction::turnRight, "O"}}},
    {"the_other_keeps_its_other_keys",
     "key_up = W, Up\n",
     KeyAction::down,
     keyUp,
     true,
     KeyAction::up,
     {{KeyAction::down, "Up"}, {KeyAction::up, "W, Down"}}},
    {"an_action_without_keys_takes_one",
     "key_board = none\n",
     KeyAction::board,
     'Y',
     true,
     KeyAction::colour,
     {{KeyAction::board, "Y"}, {KeyAction::colour, "none"}}},
    {"several_become_the_one_pressed",
     "key_left = A, Left\n",
     KeyAction::left,
     keyLeft,
     false,
     {},
     {{KeyAction::left, "Left"}}},
    {"its_own_key_changes_nothing",
     "",
     KeyAction::colour,
     'Y',
     false,
     {},
     {{KeyAction::colour, "Y"}}},
};

class KeySwapTest : public testing::TestWithParam<SwapCase> {};

// Beyond the actions each case lists, the whole table is searched for a key held twice, so damage
// to an action the case doesn't name is found too.
TEST_P(KeySwapTest, NeverDoublesAKey) {
    const SwapCase& c = GetParam();
    KeyBindings bindings = parseSettings(c.file).settings.keyBindings;
    const KeySwap swap = bindKey(bindings, c.action, c.key);
    EXPECT_EQ(swap.swapped, c.swapped);
    if (c.swapped) {
        EXPECT_EQ(swap.with, c.with);
    }
    for (const auto& [action, keys] : c.keys) {
        EXPECT_EQ(keyListText(bindings[static_cast<std::size_t>(action)]).view(), keys)
            << "action " << static_cast<int>(action);
    }
    // One counter for each key code. A zero in a key list marks an empty slot and is passed over,
    // since several lists may have them.
    std::array<int, keyCount> holders{};
    for (const ActionKeys& list : bindings) {
        for (std::uint8_t key : list.keys) {
            if (key != 0) {
                EXPECT_EQ(++holders[key], 1) << "key " << int{key} << " is bound twice";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySwapTest, testing::ValuesIn(swapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyNamesTest, EveryNameFindsItsKeyAndNoKeyTwice) {
    std::array<int, keyCount> seen{};
    for (std::size_t i = 0; i < namedKeyCount(); ++i) {
        const NamedKey key = namedKey(i);
        // These two have to stop the test, because the code is used as an index into seen just
        // below. Zero is ruled out as it means an empty slot in a binding.
        ASSERT_GT(key.key, 0);
        ASSERT_LT(key.key, keyCount);
        EXPECT_EQ(++seen[static_cast<std::size_t>(key.key)], 1) << key.name;
        // Checks both directions, so a name saved for a key is read back as that same key.
        EXPECT_EQ(keyNamed(key.name), key.key) << key.name;
        EXPECT_EQ(keyName(key.key), key.name);
        // Keys that keep a fixed job in the game must not appear in the table, or a settings line
        // could name and bind them.
        for (int fixed : {keyEscape, keyF1, keyF2, keyF3, keyTab, keyPause, keyEnter}) {
            EXPECT_NE(key.key, fixed) << key.name;
        }
    }
}

} // namespace
} // namespace zelvo

namespace zelvo {
namespace {

// What three panels should say for one set of bindings. An empty list expects shown to be false
// and a line count of 0, so the panel's ready-made mesh is used.
struct HelpCase {
    const char* name;
    const char* file;
    Language language;
    std::vector<std::string> lines;        // the key help's; empty: the mesh stays
    std::vector<std::string> controlHint;  // empty: its mesh stays
    std::vector<std::string> newGame = {}; // empty: its mesh stays
};

// Each key is quoted and several are joined by a slash, as in "Q"/"Left Shift"; an action without
// keys reads "none" or "нет". Binding Y to colour repeats the default, so no panel changes. In the
// steering case D goes to the right, which is why new game reads "none". The last two cases expect
// the key help as text though the keys it lists are the defaults, while the control hint and
// new-game panel change only in cases that rebind a key they name.
const HelpCase helpCases[] = {
    {"the_designs_keys_keep_the_meshes", "key_colour = Y\n", Language::ru, {}, {}},
    {"russian_with_two_keys_and_none",
     "key_turn_left = Q, Left Shift\nkey_board = none\n",
     Language::ru,
     {"Кнопки", "\"Q\"/\"Left Shift\" \"P\" - влево вправо", "\"I\" \"K\" - вверх вниз",
      "\"Y\" - цвет", "\"D\" - новая игра", "\"M\" - игра программы", "нет - доска + -"},
     {}},
    {"english_after_a_swap",
     "key_tilt_up = K\nkey_tilt_down = I\n",
     Language::en,
     {"Keys", "\"O\" \"P\" - left right", "\"K\" \"I\" - up down", "\"Y\" - colour",
      "\"D\" - new game", "\"M\" - computer plays", "\"N\" - board + -"},
     {}},
    {"steering_keys_in_the_control_hint",
     "key_left = A\nkey_right = D, Right\nkey_up = W\nkey_down = S\nkey_select = Space\n",
     Language::en,
     {"Keys", "\"O\" \"P\" - left right", "\"I\" \"K\" - up down", "\"Y\" - colour",
      "none - new game", "\"M\" - computer plays", "\"N\" - board + -"},
     {"Steer with \"A\" \"D\"/\"Right\" \"W\" \"S\"", "Select \"Space\""}},
    {"russian_control_hint",
     "key_select = X\n",
     Language::ru,
     {"Кнопки", "\"O\" \"P\" - влево вправо", "\"I\" \"K\" - вверх вниз", "\"Y\" - цвет",
      "\"D\" - новая игра", "\"M\" - игра программы", "\"N\" - доска + -"},
     {"Управление \"Left\" \"Right\" \"Up\" \"Down\"", "Выбор \"X\""}},
    {"level_keys_on_the_new_game_panel",
     "key_level_1 = Keypad 1, Q\nkey_level_4 = none\n",
     Language::ru,
     {"Кнопки", "\"O\" \"P\" - влево вправо", "\"I\" \"K\" - вверх вниз", "\"Y\" - цвет",
      "\"D\" - новая игра", "\"M\" - игра программы", "\"N\" - доска + -"},
     {},
     {"Новая игра", "\"Keypad 1\"/\"Q\" - обычная", "\"2\" - fram", "\"3\" - drox", "нет - unise"}},
};

class KeyHelpLinesTest : public testing::TestWithParam<HelpCase> {};

// One parse feeds all three panel texts, so a case shows which panels react to a binding and also
// which stay as they were.
TEST_P(KeyHelpLinesTest, NameTheBoundKeysWhereTheMeshNamesItsOwn) {
    const HelpCase& c = GetParam();
    const KeyBindings bindings = parseSettings(c.file).settings.keyBindings;
    const PanelLettering help = keyHelpTextFor(bindings, c.language);
    EXPECT_EQ(help.shown, !c.lines.empty());
    EXPECT_EQ(help.lineCount, c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(help.line(i), c.lines[i]);
    }
    const PanelLettering game = newGameTextFor(bindings, c.language);
    EXPECT_EQ(game.shown, !c.newGame.empty());
    EXPECT_EQ(game.lineCount, c.newGame.size());
    for (std::size_t i = 0; i < c.newGame.size(); ++i) {
        EXPECT_EQ(game.line(i), c.newGame[i]);
    }
    const PanelLettering hint = controlHintTextFor(bindings, c.language);
    EXPECT_EQ(hint.shown, !c.controlHint.empty());
    EXPECT_EQ(hint.lineCount, c.controlHint.size());
    for (std::size_t i = 0; i < c.controlHint.size(); ++i) {
        EXPECT_EQ(hint.line(i), c.controlHint[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyHelpLinesTest, testing::ValuesIn(helpCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo

namespace zelvo {
namespace {

struct BindingSaveCase {
    const char* name;
    const char* file;
    KeyAction action; // the panel gives it this key
    int key;
    const char* saved;
};

// In the first case Q belongs to turnLeft and turnRight holds P, so the panel's choice exchanges
// them. The existing key_turn_left line is changed in place and keeps its trailing remark, while
// key_turn_right had no line and is added at the end.
const BindingSaveCase bindingSaveCases[] = {
    {"the_swapped_pair_in_place_beside_the_players_lines",
     "# mine\nkey_turn_left = Q ; left hand\nmusic = off\n", KeyAction::turnRight, 'Q',
     "# mine\nkey_turn_left = P ; left hand\nmusic = off\nkey_turn_right = Q\n"},
    // Q went from jump to colour as the file was read; a jump line left saying Q would take it
    // back from select at the next start.
    {"a_line_that_would_take_a_key_back_is_brought_in_line",
     "key_jump = Q\nkey_colour = Q\nmusic = off\n", KeyAction::select, 'Q',
     "key_jump = none\nkey_colour = T\nmusic = off\nkey_select = Q\n"},
};

class BindingSaveTest : public testing::TestWithParam<BindingSaveCase> {};

TEST_P(BindingSaveTest, ReadsBackAsTheGameHasThem) {
    const BindingSaveCase& c = GetParam();
    Settings game = parseSettings(c.file).settings;
    const KeySwap swap = bindKey(game.keyBindings, c.action, c.key);
    // A swap alters two actions, so both options are reported as changed; the former holder's new
    // key has to reach the file as well.
    OptionSet changed{bindingOption(c.action)};
    if (swap.swapped) {
        changed.add(bindingOption(swap.with));
    }
    std::array<char, 1024> out{};
    const std::size_t length = mergeSettings(c.file, game, changed, out);
    ASSERT_GT(length, 0u);
    const std::string_view saved(out.data(), length);
    EXPECT_EQ(saved, c.saved);
    // The exact text alone wouldn't show that the order of lines works. Reading it again applies
    // the rule that a later line takes a key, and must end in the bindings the game holds.
    EXPECT_EQ(parseSettings(saved).settings, game);

    // A save of another option leaves every binding line as it was.
    Settings quieter = game;
    // This copy carries the swapped keys too, yet only music is named as changed in the merge
    // below.
    quieter.music = true;
    std::array<char, 1024> again{};
    const std::size_t againLength = mergeSettings(c.file, quieter, {SettingsOption::music}, again);
    const std::string_view musicOnly(again.data(), againLength);
    // Compares positions: the music line must start where it did in the old file, offset 37 in the
    // first case and 28 in the second, so the lines above it keep their total length.
    EXPECT_EQ(musicOnly.find("music = on"), std::string_view(c.file).find("music = off"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BindingSaveTest, testing::ValuesIn(bindingSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo
