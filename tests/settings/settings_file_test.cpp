// The settings file on real disk, in a private folder standing in for the player's config home.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

namespace zelvo {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/zelvo-settings-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        home = name;
        location = findSettingsLocation((home / "config").c_str(), nullptr);
        ASSERT_TRUE(location.known);
    }
    void TearDown() override { fs::remove_all(home); }

    fs::path file() const { return location.file.data(); }

    void write(const std::string& text) {
        fs::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary) << text;
    }

    // Loads with standard error captured, so a test can see how many lines the game said.
    Settings loadQuietly(std::string& said) {
        ::testing::internal::CaptureStderr();
        const Settings settings = loadSettings(location);
        said = ::testing::internal::GetCapturedStderr();
        return settings;
    }

    fs::path home;
    SettingsLocation location;
};

int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SettingsLocationTest, FollowsTheConfigHomeRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* file; // null: no usable location
    };
    const Case cases[] = {
        {"/x/conf", "/home/p", "/x/conf/zelvo3d/settings.ini"},
        {nullptr, "/home/p", "/home/p/.config/zelvo3d/settings.ini"},
        {"", "/home/p", "/home/p/.config/zelvo3d/settings.ini"},
        {"relative/conf", "/home/p", "/home/p/.config/zelvo3d/settings.ini"},
        {nullptr, nullptr, nullptr},
        {"relative", "also-relative", nullptr},
    };
    for (const Case& c : cases) {
        const SettingsLocation location = findSettingsLocation(c.xdg, c.home);
        EXPECT_EQ(location.known, c.file != nullptr) << (c.xdg ? c.xdg : "(none)");
        if (c.file != nullptr) {
            EXPECT_STREQ(location.file.data(), c.file);
        }
    }
    const std::string longPath = "/" + std::string(5000, 'a');
    EXPECT_FALSE(findSettingsLocation(longPath.c_str(), nullptr).known);
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsSilently) {
    std::string said;
    EXPECT_EQ(loadQuietly(said), Settings{});
    EXPECT_EQ(said, "");
    EXPECT_FALSE(fs::exists(file().parent_path())); // reading creates nothing
}

TEST_F(SettingsFileTest, SavedSettingsComeBackAndNoTemporaryIsLeft) {
    Settings settings;
    settings.music = false;
    settings.effectsVolume = 55;
    settings.backdrop = BackdropMode::wide;
    ASSERT_TRUE(saveSettings(settings, location));
    std::string said;
    EXPECT_EQ(loadQuietly(said), settings);
    EXPECT_EQ(said, "");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file().parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);

    settings.music = true; // a second save replaces the first
    ASSERT_TRUE(saveSettings(settings, location));
    EXPECT_EQ(loadQuietly(said), settings);
}

TEST_F(SettingsFileTest, GarbageKeepsWhatItCanAndSaysOneLine) {
    write("music = off\n\xff\xfe garbage \x01\nmusic_volume = 1000\n");
    std::string said;
    Settings expected;
    expected.music = false;
    EXPECT_EQ(loadQuietly(said), expected);
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find("line 2"), std::string::npos) << said;
}

TEST_F(SettingsFileTest, WhatIsNoSettingsFileGivesTheDefaultsWithOneLine) {
    const auto makeFolder = [this] { fs::create_directories(file()); };
    const auto makeFifo = [this] {
        fs::create_directories(file().parent_path());
        ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
    };
    const auto makeHuge = [this] { write(std::string(settingsFileLimit + 1, '#')); };
    const auto makeDevice = [this] {
        fs::create_directories(file().parent_path());
        fs::create_symlink("/dev/zero", file());
    };
    for (const auto& make : {std::function<void()>(makeFolder), std::function<void()>(makeFifo),
                             std::function<void()>(makeHuge), std::function<void()>(makeDevice)}) {
        fs::remove_all(home / "config");
        make();
        // A pipe with no writer must not hold the game at start.
        auto loading = std::async(std::launch::async, [this] {
            std::string said;
            const Settings settings = loadQuietly(said);
            return std::make_pair(settings, said);
        });
        ASSERT_EQ(loading.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const auto [settings, said] = loading.get();
        EXPECT_EQ(settings, Settings{});
        EXPECT_EQ(lineCount(said), 1) << said;
    }
}

TEST_F(SettingsFileTest, AFileOfExactlyTheLimitIsRead) {
    std::string text = "music = off\n";
    text += std::string(settingsFileLimit - text.size(), '\n');
    write(text);
    std::string said;
    EXPECT_FALSE(loadQuietly(said).music);
    EXPECT_EQ(said, "");
}

TEST_F(SettingsFileTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(saveSettings(Settings{}, location));
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    fs::permissions(file().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    Settings changed;
    changed.effects = false;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(saveSettings(changed, location));
    EXPECT_EQ(lineCount(::testing::internal::GetCapturedStderr()), 1);
    fs::permissions(file().parent_path(), fs::perms::owner_all);
    std::string said;
    EXPECT_EQ(loadQuietly(said), Settings{});
}

TEST_F(SettingsFileTest, ASaveWhereAFileBlocksTheFolderFails) {
    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "zelvo3d") << "not a folder";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(saveSettings(Settings{}, location));
    EXPECT_EQ(lineCount(::testing::internal::GetCapturedStderr()), 1);
}

} // namespace
} // namespace zelvo
