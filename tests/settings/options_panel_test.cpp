// The options panel's logic: a row for every option of the settings file, moving between the
// rows, each key's change of each kind of option, and the value shown in either language.
#include "app/options_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace zelvo {
namespace {

constexpr int optionCount = static_cast<int>(SettingsOption::smoothEdges) + 1;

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
    ASSERT_EQ(static_cast<int>(panelRows().size()), optionCount);
    for (int o = 0; o < optionCount; ++o) {
        const int row = rowOf(static_cast<SettingsOption>(o));
        ASSERT_GE(row, 0) << "option " << o;
        const PanelRow& r = panelRows()[static_cast<std::size_t>(row)];
        EXPECT_FALSE(panelLabel(r, Language::ru).empty());
        EXPECT_FALSE(panelLabel(r, Language::en).empty());
        EXPECT_NE(panelLabel(r, Language::ru), panelLabel(r, Language::en));
        const bool needsContext =
            r.option == SettingsOption::fullscreen || r.option == SettingsOption::smoothEdges;
        EXPECT_EQ(r.atNextStart, needsContext) << panelLabel(r, Language::en);
    }
}

TEST(OptionsPanel, UpAndDownMoveAndWrapAroundWithoutChangingAnything) {
    OptionsPanel panel{true, 0};
    Settings settings;
    const int last = static_cast<int>(panelRows().size()) - 1;
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::up).empty());
    EXPECT_EQ(panel.row, last);
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::down).empty());
    EXPECT_EQ(panel.row, 0);
    pressPanelKey(panel, settings, PanelKey::down);
    EXPECT_EQ(panel.row, 1);
    EXPECT_EQ(settings, Settings{});
    EXPECT_TRUE(panel.open);
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::close).empty());
    EXPECT_FALSE(panel.open);
    EXPECT_EQ(settings, Settings{});
}

struct ChangeCase {
    const char* name;
    SettingsOption option;
    PanelKey key;
    void (*start)(Settings&); // the value before the key
    const char* shownAfter;   // in English
    bool changes;
};

void defaults(Settings&) {}
void loudest(Settings& s) { s.effectsVolume = 100; }
void silent(Settings& s) { s.musicVolume = 0; }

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
};

int differingLines(const Settings& a, const Settings& b) {
    std::array<char, 1024> textA{};
    std::array<char, 1024> textB{};
    const std::size_t lengthA = formatSettings(a, textA);
    const std::size_t lengthB = formatSettings(b, textB);
    std::istringstream linesA(std::string(textA.data(), lengthA));
    std::istringstream linesB(std::string(textB.data(), lengthB));
    int differing = 0;
    for (std::string x, y; std::getline(linesA, x) && std::getline(linesB, y);) {
        differing += x != y ? 1 : 0;
    }
    return differing;
}

class PanelChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PanelChange, ChangesTheChosenOptionAndSaysWhich) {
    const ChangeCase& c = GetParam();
    Settings settings;
    settings.language = Language::en;
    c.start(settings);
    const Settings before = settings;
    OptionsPanel panel{true, rowOf(c.option)};
    const OptionSet changed = pressPanelKey(panel, settings, c.key);
    EXPECT_EQ(std::string(panelValue(settings, c.option).view()), c.shownAfter);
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

INSTANTIATE_TEST_SUITE_P(EveryKind, PanelChange, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsPanel, TheLanguageRowSwitchesEveryWordOfThePanel) {
    Settings settings;
    OptionsPanel panel{true, rowOf(SettingsOption::language)};
    EXPECT_EQ(std::string(panelValue(settings, SettingsOption::guide).view()), "выкл");
    EXPECT_EQ(panelWords(settings.language).title, "Настройки");
    EXPECT_TRUE(pressPanelKey(panel, settings, PanelKey::right).has(SettingsOption::language));
    EXPECT_EQ(settings.language, Language::en);
    EXPECT_EQ(std::string(panelValue(settings, SettingsOption::language).view()), "English");
    EXPECT_EQ(std::string(panelValue(settings, SettingsOption::guide).view()), "off");
    EXPECT_EQ(panelWords(settings.language).title, "Options");
}

TEST(OptionsPanel, AClickChoosesTheRowAndChangesIt) {
    Settings settings;
    OptionsPanel panel{true, 0};
    const int row = rowOf(SettingsOption::counter);
    EXPECT_TRUE(clickPanelRow(panel, settings, row).has(SettingsOption::counter));
    EXPECT_EQ(panel.row, row);
    EXPECT_TRUE(settings.counter);
    EXPECT_TRUE(clickPanelRow(panel, settings, -1).empty());
    EXPECT_TRUE(clickPanelRow(panel, settings, static_cast<int>(panelRows().size())).empty());
    EXPECT_EQ(panel.row, row);
}

} // namespace
} // namespace zelvo
