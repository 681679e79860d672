// The settings file on a real Windows file system (under Wine in CI): the folder from APPDATA,
// a user name outside ASCII, saves that replace the file and keep the player's own lines, and
// the faults that leave the game playing with one line said.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zelvo {
namespace {

namespace fs = std::filesystem;

// What saveQuietly reports as changed by the game. Any other option, such as rumble, must keep the
// value the file has.
const OptionSet soundOptions = {SettingsOption::effects, SettingsOption::musicVolume};

// The UTF-8 form is copied byte by byte because in C++20 u8string gives char8_t text, which does
// not convert to std::string. path.string() would go through the system's code page, which may
// have no Cyrillic letters.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Opened in binary so that Windows does not turn CR LF into LF before the comparison.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A roaming folder of a user whose name is Cyrillic, set as APPDATA for the test.
class WindowsSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        base = fs::temp_directory_path() / ("zelvo-settings-" + std::to_string(GetCurrentProcessId()));
        appData = base / u8"Пользователь" / "AppData" / "Roaming";
        fs::create_directories(appData);
        ASSERT_NE(SetEnvironmentVariableW(L"APPDATA", appData.c_str()), 0);
        // The C runtime keeps its own copy of the environment, which SetEnvironmentVariableW does
        // not update, so the variable is set in both places. This has to come before the location
        // is looked up.
        _wputenv_s(L"APPDATA", appData.c_str());
        location = settingsLocationFromEnvironment();
        ASSERT_TRUE(location.known);
    }
    void TearDown() override {
        std::error_code ignored;
        // Windows will not delete a file marked read-only, and one test leaves it so. Adding the
        // write permission clears the mark before the folder is removed. Errors are ignored
        // because in some tests the file was never made.
        fs::permissions(file(), fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove_all(base, ignored);
    }

    // The location holds UTF-8 bytes. A path made straight from char text would be read in the
    // system's code page and name another folder.
    fs::path file() const { return fs::u8path(location.file.data()); }

    // Saves through a new store that has not loaded the file first, and hands back in said
    // whatever went to standard error, so a test can check both the result and the message.
    bool saveQuietly(const Settings& settings, std::string& said) {
        ::testing::internal::CaptureStderr();
        const bool saved = SettingsStore(location).save(settings, soundOptions);
        said = ::testing::internal::GetCapturedStderr();
        return saved;
    }

    fs::path base;
    fs::path appData;
    SettingsLocation location;
};

TEST_F(WindowsSettings, LivesInAppDataUnderTheGamesName) {
    EXPECT_EQ(file(), appData / "zelvo3d" / "settings.ini");
    // The path comparison above does not show how the text is encoded, so the stored bytes are
    // compared as well.
    EXPECT_EQ(location.file.data(), utf8(appData) + "\\zelvo3d\\settings.ini");
}

// SetUp makes only the Roaming folder, so the save has to create the game's own folder before it
// can write.
TEST_F(WindowsSettings, AFirstSaveMakesTheFolderAndReadsBack) {
    Settings settings;
    settings.effects = false;
    settings.musicVolume = 7;
    std::string said;
    ASSERT_TRUE(saveQuietly(settings, said)) << said;
    EXPECT_EQ(said, "");
    const Settings loaded = loadSettings(location);
    EXPECT_FALSE(loaded.effects);
    EXPECT_EQ(loaded.musicVolume, 7);
    // Only the file itself is left: no temporary, no lock file.
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), {}), 1);
}

TEST_F(WindowsSettings, ASaveReplacesTheFileAndKeepsThePlayersLines) {
    fs::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary) << "# mine\r\nrumble = off\r\neffects = on\r\n";
    Settings settings;
    settings.effects = false;
    std::string said;
    ASSERT_TRUE(saveQuietly(settings, said)) << said;
    const std::string text = contents(file());
    EXPECT_NE(text.find("# mine"), std::string::npos) << text;
    EXPECT_NE(text.find("rumble = off"), std::string::npos) << text;
    const Settings loaded = loadSettings(location);
    EXPECT_FALSE(loaded.effects);
    // The settings saved had rumble at its default, but rumble was not among the changed options,
    // so the file's "off" must win.
    EXPECT_FALSE(loaded.rumble);
}

TEST_F(WindowsSettings, AReadOnlyFileIsLeftAloneWithOneLine) {
    fs::create_directories(file().parent_path());
    const std::string mine = "effects = on\n";
    std::ofstream(file(), std::ios::binary) << mine;
    ASSERT_NE(SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_READONLY), 0);
    Settings settings;
    settings.effects = false;
    std::string said;
    EXPECT_FALSE(saveQuietly(settings, said));
    EXPECT_EQ(lineCount(said), 1) << said;
    // The save has to fail without touching the file: the bytes are the same as before, and
    // exactly one line was said.
    EXPECT_EQ(contents(file()), mine);
}

TEST_F(WindowsSettings, AFolderAtTheFilesPathGivesTheDefaultsWithOneLine) {
    // Makes a folder named settings.ini, so the path exists but cannot be read as a file.
    fs::create_directories(file());
    ::testing::internal::CaptureStderr();
    const Settings loaded = loadSettings(location);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded, Settings{});
    EXPECT_EQ(lineCount(said), 1) << said;
}

TEST_F(WindowsSettings, NoAppDataMeansNoFileAndNoSave) {
    ASSERT_NE(SetEnvironmentVariableW(L"APPDATA", nullptr), 0);
    // An empty value removes the variable from the C runtime's copy, as the null pointer does for
    // the system's. The next SetUp sets both again.
    _wputenv_s(L"APPDATA", L"");
    EXPECT_FALSE(settingsLocationFromEnvironment().known);
}

} // namespace
} // namespace zelvo
