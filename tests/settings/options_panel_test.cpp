// The options panel's logic: a row for every option of the settings file, moving between the
// rows, each key's change of each kind of option, and the value shown in either language.
#include "app/options_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zelvo {
namespace {

// Relies on keyBoard being the last enumerator and on the values running from 0 without gaps,
// since the loops cast each number below this count back to a SettingsOption.
constexpr int optionCount = static_cast<int>(SettingsOption::keyBoard) + 1;

// Sets the fields directly instead of pressing keys, so a test of one row does not depend on the
// moving code.
OptionsPanel openAt(int row) {
    OptionsPanel panel;
    panel.open = true;
    panel.row = row;
    return panel;
}

// Gives the position of the first row that shows the option, or -1 when no row does; a caller must
// rule out -1 before using the result as an index.
int rowOf(SettingsOption option) {
    const auto rows = panelRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].option == option) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST(OptionsPanel, ListsEveryOptionOnceWithLabelsInBothLanguages) {
    // Together with the search below this also rules out duplicates: if there are exactly
    // optionCount rows and each option is found in one, no row is left over for a second copy.
    ASSERT_EQ(static_cast<int>(panelRows().size()), optionCount);
    for (int o = 0; o < optionCount; ++o) {
        const int row = rowOf(static_cast<SettingsOption>(o));
        // Stops the test here, because a row of -1 cast to std::size_t would index far past the
        // end of the rows.
        ASSERT_GE(row, 0) << "option " << o;
        const PanelRow& r = panelRows()[static_cast<std::size_t>(row)];
        EXPECT_FALSE(panelLabel(r, Language::ru).empty());
        EXPECT_FALSE(panelLabel(r, Language::en).empty());
        EXPECT_NE(panelLabel(r, Language::ru), panelLabel(r, Language::en));
        // The flag is checked both ways: it must be set for these two options and clear on the
        // rest.
        const bool needsContext =
            r.option == SettingsOption::fullscreen || r.option == SettingsOption::smoothEdges;
        EXPECT_EQ(r.atNextStart, needsContext) << panelLabel(r, Language::en);
    }
}

// From row 0, up wraps to the last row, down wraps back to 0 and a further down gives 1. An empty
// returned set means that no option was reported as changed.
TEST(OptionsPanel, UpAndDownMoveAndWrapAroundWithoutChangingAnything) {
    OptionsPanel panel = openAt(0);
    Settings settings;
    const int last = static_cast<int>(panelRows().size()) - 1;
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::up).empty());
    EXPECT_EQ(panel.row, last);
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::down).empty());
    EXPECT_EQ(panel.row, 0);
    pressPanelKey(panel, settings, PanelKey::down);
    EXPECT_EQ(panel.row, 1);
    // Comparing with fresh defaults catches a key that alters a value without reporting it, which
    // the empty sets alone would miss.
    EXPECT_EQ(settings, Settings{});
    EXPECT_TRUE(panel.open);
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::close).empty());
    EXPECT_FALSE(panel.open);
    EXPECT_EQ(settings, Settings{});
}

// One key press on one option: start prepares the settings, key is pressed on the option's row,
// and the other fields say what must be shown and whether anything may have changed.
struct ChangeCase {
    const char* name;
    SettingsOption option;
    PanelKey key;
    // Runs before the test takes its "before" copy, so what it sets is not counted as the key's
    // doing.
    void (*start)(Settings&); // the value before the key
    const char* shownAfter;   // in English
    // False where left or right is pressed on a value already at that end of its range.
    bool changes;
};

// Cases using this depend on the default values: one step from the default effects volume shows 70
// to the left and 90 to the right, so a new default means new expected texts.
void defaults(Settings&) {}
void loudest(Settings& s) { s.effectsVolume = 100; }
void silent(Settings& s) { s.musicVolume = 0; }
// The limits come from the constants, but the table spells the expected texts out ("-2", "5"), so
// a changed limit needs its cases changed as well.
void slowest(Settings& s) { s.fallSpeed = minFallSpeed; }
void fastest(Settings& s) { s.fallSpeed = maxFallSpeed; }
void mostSteps(Settings& s) { s.mouseSteps = maxMouseSteps; }

// On switches, the arrows and Enter alike move to the other value. On numbers, the arrows stop at
// the ends while Enter wraps: from volume 100, right stays at 100 and reports nothing, but Enter
// goes to 0 and reports a change.
const ChangeCase changeCases[] = {
    {"effectsOff", SettingsOption::effects, PanelKey::right, defaults, "off", true},
    {"musicOffByEnter", SettingsOption::music, PanelKey::enter, defaults, "off", true},
    {"rumbleOffByLeft", SettingsOption::rumble, PanelKey::left, defaults, "off", true},
    {"volumeDown", SettingsOption::effectsVolume, PanelKey::left, defaults, "70", true},
    {"volumeUp", SettingsOption::effectsVolume, PanelKey::right, defaults, "90", true},
    {"volumeStopsAtTop", SettingsOption::effectsVolume, PanelKey::right, loudest, "100", false},
    {"enterWrapsToSilence", SettingsOption::effectsVolume, PanelKey::enter, loudest, "0", true},
    {"volumeStopsAtSilence", SettingsOption::musicVolume, PanelKey::left, silent, "0", false},
    {"backdropWide", SettingsOption::backdrop, PanelKey::enter, defaults, "wide", true},
    {"guideOn", SettingsOption::guide, PanelKey::right, defaults, "on", true},
    {"keysResponsive", SettingsOption::keys, PanelKey::left, defaults, "responsive", true},
    {"counterOn", SettingsOption::counter, PanelKey::enter, defaults, "on", true},
    {"fullscreenDesktop", SettingsOption::fullscreen, PanelKey::right, defaults, "desktop size",
     true},
    {"smoothEdgesOn", SettingsOption::smoothEdges, PanelKey::enter, defaults, "on", true},
    {"fallFaster", SettingsOption::fallSpeed, PanelKey::right, defaults, "+1", true},
    {"fallSlower", SettingsOption::fallSpeed, PanelKey::left, defaults, "-1", true},
    {"fallStopsAtSlowest", SettingsOption::fallSpeed, PanelKey::left, slowest, "-2", false},
    {"enterWrapsToSlowest", SettingsOption::fallSpeed, PanelKey::enter, fastest, "-2", true},
    {"mouseFewerMoves", SettingsOption::mouseSteps, PanelKey::left, defaults, "2", true},
    {"mouseStopsAtFive", SettingsOption::mouseSteps, PanelKey::right, mostSteps, "5", false},
};

// Formats both settings as file text and compares them line by line in step. This works as a count
// of changed options because the formatter puts each option on the same line in both texts.
int differingLines(const Settings& a, const Settings& b) {
    std::array<char, 8192> textA{};
    std::array<char, 8192> textB{};
    const std::size_t lengthA = formatSettings(a, textA);
    const std::size_t lengthB = formatSettings(b, textB);
    // Two empty texts would compare as equal and let the caller's check pass without testing
    // anything, so both lengths must be above zero.
    EXPECT_GT(lengthA, 0u);
    EXPECT_GT(lengthB, 0u);
    std::istringstream linesA(std::string(textA.data(), lengthA));
    std::istringstream linesB(std::string(textB.data(), lengthB));
    int differing = 0;
    for (std::string x, y; std::getline(linesA, x) && std::getline(linesB, y);) {
        differing += x != y ? 1 : 0;
    }
    return differing;
}

class PanelChange : public ::testing::TestWithParam<ChangeCase> {};

// Checks one key press from four sides: the value shown, the option reported, the settings
// themselves, and the text that would be written to the file.
TEST_P(PanelChange, ChangesTheChosenOptionAndSaysWhich) {
    const ChangeCase& c = GetParam();
    Settings settings;
    // The expected texts are English, and the language must be set before the copy is taken, or it
    // would count as a second difference.
    settings.language = Language::en;
    c.start(settings);
    const Settings before = settings;
    OptionsPanel panel = openAt(rowOf(c.option));
    const OptionSet changed = pressPanelKey(panel, settings, c.key);
    EXPECT_EQ(std::string(panelValue(settings, c.option).view()), c.shownAfter);
    // The report and the real change must agree: with the next check, this fails both for a change
    // that goes unreported and for a report without a change.
    EXPECT_EQ(changed.has(c.option), c.changes);
    EXPECT_EQ(settings != before, c.changes);
    for (int o = 0; o < optionCount; ++o) {
        if (static_cast<SettingsOption>(o) != c.option) {
            EXPECT_FALSE(changed.has(static_cast<SettingsOption>(o))) << "option " << o;
        }
    }
    // Only that option moved: the files the two would write differ in one line at most.
    EXPECT_LE(differingLines(before, settings), c.changes ? 1 : 0);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, PanelChange, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from the default language, Russian. The guide option itself never changes here, so "выкл"
// turning into "off" shows that the words follow the language in the settings at once.
TEST(OptionsPanel, TheLanguageRowSwitchesEveryWordOfThePanel) {
    Settings settings;
    OptionsPanel panel = openAt(rowOf(SettingsOption::language));
    EXPECT_EQ(std::string(panelValue(settings, SettingsOption::guide).view()), "выкл");
    EXPECT_EQ(panelWords(settings.language).title, "Настройки");
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::right).has(SettingsOption::language));
    EXPECT_EQ(settings.language, Language::en);
    EXPECT_EQ(std::string(panelValue(settings, SettingsOption::language).view()), "English");
    EXPECT_EQ(std::string(panelValue(settings, SettingsOption::guide).view()), "off");
    EXPECT_EQ(panelWords(settings.language).title, "Options");
}

// Starting at row 0 makes the move to the clicked row visible, and the counter goes from off to on
// with that same single click.
TEST(OptionsPanel, AClickChoosesTheRowAndChangesIt) {
    Settings settings;
    OptionsPanel panel = openAt(0);
    const int row = rowOf(SettingsOption::counter);
    EXPECT_TRUE(clickPanelRow(panel, settings, row).has(SettingsOption::counter));
    EXPECT_EQ(panel.row, row);
    EXPECT_TRUE(settings.counter);
    // The rows -1 and size() lie just outside either end of the list; a click there must change no
    // option and leave the earlier choice in place.
    EXPECT_TRUE(clickPanelRow(panel, settings, -1).empty());
    EXPECT_TRUE(clickPanelRow(panel, settings, static_cast<int>(panelRows().size())).empty());
    EXPECT_EQ(panel.row, row);
}

} // namespace
} // namespace zelvo

namespace zelvo {
namespace {

// One step of the panel: a key, a click on a row, or a key pressed for a binding.
struct BindStep {
    enum Kind { key, click, bound } kind;
    // Enter is the default, so {S::key} alone means pressing Enter. A bound step still has to
    // write a panel key, though it is not used, to reach value behind it.
    PanelKey panelKey = PanelKey::enter;
    int value = 0; // the row clicked, or the key pressed
};

struct BindCase {
    const char* name;
    SettingsOption row; // chosen at the start
    std::vector<BindStep> steps;
    bool awaitingAfter;
    // The complete set reported over all steps together; an option missing from this list must not
    // be reported at all.
    std::vector<SettingsOption> changed;
    std::vector<std::pair<KeyAction, std::string>> keys; // the bindings after
    std::string notice;                                  // in English
};

using S = BindStep;

// In the swap case, turn left starts on O and turn right on P. Binding P to turn left hands O to
// turn right, so no key serves two actions, and both options are reported. In the cases that
// cancel or move away, the key pressed afterwards must have no effect: Q leaves colour on Y.
const BindCase bindCases[] = {
    {"enter_then_a_free_key",
     SettingsOption::keyJump,
     {{S::key}, {S::bound, PanelKey::enter, ' '}},
     false,
     {SettingsOption::keyJump},
     {{KeyAction::jump, "Space"}},
     ""},
    {"a_key_bound_elsewhere_is_swapped_and_said",
     SettingsOption::keyTurnLeft,
     {{S::key, PanelKey::right}, {S::bound, PanelKey::enter, 'P'}},
     false,
     {SettingsOption::keyTurnLeft, SettingsOption::keyTurnRight},
     {{KeyAction::turnLeft, "P"}, {KeyAction::turnRight, "O"}},
     "\"P\" was on \"Turn right\": swapped"},
    {"escape_cancels_and_keeps_the_panel",
     SettingsOption::keyColour,
     {{S::key}, {S::key, PanelKey::close}, {S::bound, PanelKey::enter, 'Q'}},
     false,
     {},
     {{KeyAction::colour, "Y"}},
     ""},
    {"a_click_on_the_row_waits",
     SettingsOption::effects,
     {{S::click, PanelKey::enter, -1}},
     true,
     {},
     {{KeyAction::select, "T"}},
     "Press the key; Esc: cancel"},
    {"moving_away_stops_the_wait",
     SettingsOption::keyUp,
     {{S::key, PanelKey::left}, {S::key, PanelKey::down}, {S::bound, PanelKey::enter, 'W'}},
     false,
     {},
     {{KeyAction::up, "Up"}, {KeyAction::down, "Down"}},
     ""},
};

int rowOfOption(SettingsOption option) {
    const auto rows = panelRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].option == option) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class PanelBinding : public ::testing::TestWithParam<BindCase> {};

// Plays the steps of a case on one panel, gathers what each step reports, then compares the wait,
// the reported options, the bindings and the notice with the case.
TEST_P(PanelBinding, BindsThePressedKeyAndNeverDoublesOne) {
    const BindCase& c = GetParam();
    Settings settings;
    settings.language = Language::en;
    OptionsPanel panel;
    panel.open = true;
    panel.row = rowOfOption(c.row);
    OptionSet changed;
    // Merges a step's report into the total by asking for each option in turn; keeping only the
    // last report would lose changes made by earlier steps.
    const auto add = [&changed](OptionSet more) {
        for (int o = 0; o <= static_cast<int>(SettingsOption::keyBoard); ++o) {
            if (more.has(static_cast<SettingsOption>(o))) {
                changed.add(static_cast<SettingsOption>(o));
            }
        }
    };
    for (const BindStep& step : c.steps) {
        switch (step.kind) {
        case BindStep::key:
            add(pressPanelKey(panel, settings, step.panelKey));
            break;
        case BindStep::click:
            // Clicks go to the select binding's row whatever row the case starts on, so the click
            // has to choose the row and begin the wait at once.
            add(clickPanelRow(panel, settings, rowOfOption(SettingsOption::keySelect)));
            break;
        case BindStep::bound:
            // Also called when the panel has stopped waiting, as after Escape; it must then bind
            // nothing and report nothing.
            add(bindAwaitedKey(panel, settings, step.value));
            break;
        }
    }
    // Closing while a key is awaited ends only the wait, so even the Escape case leaves the panel
    // open.
    EXPECT_TRUE(panel.open);
    EXPECT_EQ(panel.awaitingKey, c.awaitingAfter);
    for (int o = 0; o <= static_cast<int>(SettingsOption::keyBoard); ++o) {
        const auto option = static_cast<SettingsOption>(o);
        const bool expected =
            std::find(c.changed.begin(), c.changed.end(), option) != c.changed.end();
        EXPECT_EQ(changed.has(option), expected) << "option " << o;
    }
    for (const auto& [action, keys] : c.keys) {
        EXPECT_EQ(std::string(panelValue(settings, bindingOption(action)).view()), keys);
    }
    EXPECT_EQ(std::string(panelNotice(panel, Language::en).view()), c.notice);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelBinding, ::testing::ValuesIn(bindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With 30 rows and 10 visible, for example, up from the top gives row 29 with first at 20. Ten
// more ups reach row 19, which pulls first to 19, and a down to row 20 leaves first alone.
TEST(OptionsPanel, TheListScrollsToKeepTheChosenRowInSight) {
    Settings settings;
    OptionsPanel panel;
    panel.open = true;
    pressPanelKey(panel, settings, PanelKey::up); // wraps to the last row
    EXPECT_EQ(panel.row, panelRowCount - 1);
    EXPECT_EQ(panel.first, panelRowCount - panelVisibleRows);
    // One press per visible row is just enough to leave the window at its top, so the last press
    // has to scroll by one.
    for (int i = 0; i < panelVisibleRows; ++i) {
        pressPanelKey(panel, settings, PanelKey::up);
        EXPECT_GE(panel.row, panel.first);
        EXPECT_LT(panel.row, panel.first + panelVisibleRows);
    }
    pressPanelKey(panel, settings, PanelKey::down);
    EXPECT_EQ(panel.first, panelRowCount - panelVisibleRows - 1); // no move while in sight
}

} // namespace
} // namespace zelvo
