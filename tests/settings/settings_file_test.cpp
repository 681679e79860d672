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
#include <iterator>
#include <string>

namespace zelvo {
namespace {

namespace fs = std::filesystem;

// The options that the fixture's save() names as changed. A first save keeps only named options,
// so a test that changes another one, such as fallSpeed, must pass its own set to the store.
const OptionSet everyOption = {SettingsOption::effects, SettingsOption::effectsVolume,
                               SettingsOption::music,   SettingsOption::musicVolume,
                               SettingsOption::rumble,  SettingsOption::backdrop};

// Gives each test a new empty folder and a location inside it. The config folder itself is not
// created, so a test starts as a player without any settings file would.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/zelvo-settings-XXXXXX";
        // mkdtemp overwrites the X's in place, which is why the name is a writable array, and it
        // makes the folder accessible to its owner only.
        ASSERT_NE(mkdtemp(name), nullptr);
        home = name;
        // The folder is passed as the XDG config home with no HOME, so the player's real settings
        // cannot be picked up.
        location = findSettingsLocation((home / "config").c_str(), nullptr);
        ASSERT_TRUE(location.known);
    }
    void TearDown() override { fs::remove_all(home); }

    fs::path file() const { return location.file.data(); }

    // Saves every option, as a game that changed them all would.
    bool save(const Settings& settings) {
        // Uses a new store for each call, so nothing read or reported by an earlier save carries
        // over.
        return SettingsStore(location).save(settings, everyOption);
    }

    // The stream does not create folders, so they are made first. It is a temporary, closed at the
    // end of the statement, so the text is in the file before a test loads it; binary mode keeps
    // bytes and line ends as given.
    void write(const std::string& text) {
        fs::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary) << text;
    }

    // Loads with standard error captured, so a test can see how many lines the game said.
    Settings loadQuietly(std::string& said) {
        // Google Test allows only one capture of standard error at a time, so this must not be
        // called while a test is capturing by itself. The text in said is replaced, not added to.
        testing::internal::CaptureStderr();
        const Settings settings = loadSettings(location);
        said = testing::internal::GetCapturedStderr();
        return settings;
    }

    fs::path home;
    SettingsLocation location;
};

// Counts line ends, so a message lacking its final newline would count as none.
int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SettingsLocationTest, FollowsTheConfigHomeRules) {
    // Must outlive the cases, which keep only a pointer to its characters.
    const std::string longPath = "/" + std::string(5000, 'a');
    struct Case {
        const char* xdg;
        const char* home;
        const char* file; // null: no usable location
        LocationTrouble trouble = LocationTrouble::none;
    };
    // An absolute XDG path that fits wins; if it is unset, empty, relative or too long, HOME with
    // .config is used. When both fail, the trouble tells what was wrong with HOME: a relative XDG
    // path beside a relative HOME gives homeNotAbsolute.
    const Case cases[] = {
        {"/x/conf", "/home/p", "/x/conf/zelvo3d/settings.ini"},
        {nullptr, "/home/p", "/home/p/.config/zelvo3d/settings.ini"},
        {"", "/home/p", "/home/p/.config/zelvo3d/settings.ini"},
        {"relative/conf", "/home/p", "/home/p/.config/zelvo3d/settings.ini"},
        {nullptr, nullptr, nullptr, LocationTrouble::noHome},
        {"relative", "also-relative", nullptr, LocationTrouble::homeNotAbsolute},
        {longPath.c_str(), "/home/p", "/home/p/.config/zelvo3d/settings.ini"},
        {longPath.c_str(), nullptr, nullptr, LocationTrouble::noHome},
        {nullptr, "", nullptr, LocationTrouble::noHome},
        {nullptr, longPath.c_str(), nullptr, LocationTrouble::homeTooLong},
    };
    for (const Case& c : cases) {
        const SettingsLocation location = findSettingsLocation(c.xdg, c.home);
        // Cut to 20 characters so that a failure with the 5001-character path stays readable.
        const std::string name = std::string(c.xdg ? c.xdg : "(none)").substr(0, 20);
        EXPECT_EQ(location.known, c.file != nullptr) << name;
        EXPECT_EQ(location.trouble, c.trouble) << name;
        if (c.file != nullptr) {
            EXPECT_STREQ(location.file.data(), c.file);
        }
    }
}

// Both saves must fail, yet only the first may speak. The store has to remember that it has, so
// one store serves both calls and one capture spans them.
TEST(SettingsLocationTest, ASaveWithNowhereToGoSaysWhyOnce) {
    const std::string longPath = "/" + std::string(5000, 'a');
    struct Case {
        const char* xdg;
        const char* home;
        const char* why;
    };
    const Case cases[] = {
        {nullptr, "relative/home", "(HOME is not an absolute path)"},
        {longPath.c_str(), nullptr, "(XDG_CONFIG_HOME is too long for a path and HOME is not set)"},
    };
    for (const Case& c : cases) {
        SettingsStore store(findSettingsLocation(c.xdg, c.home));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.save(Settings{}, {SettingsOption::music}));
        EXPECT_FALSE(store.save(Settings{}, {SettingsOption::music}));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(said), 1) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
    }
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsSilently) {
    std::string said;
    EXPECT_EQ(loadQuietly(said), Settings{});
    EXPECT_EQ(said, "");
    // The folder would exist if loading had prepared a place for a later save.
    EXPECT_FALSE(fs::exists(file().parent_path())); // reading creates nothing
}

TEST_F(SettingsFileTest, SavedSettingsComeBackAndNoTemporaryIsLeft) {
    Settings settings;
    settings.music = false;
    settings.effectsVolume = 55;
    settings.backdrop = BackdropMode::wide;
    ASSERT_TRUE(save(settings));
    std::string said;
    EXPECT_EQ(loadQuietly(said), settings);
    EXPECT_EQ(said, "");
    // The folder may hold the settings file and nothing else; a temporary file left beside it
    // would make the count 2.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file().parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);

    settings.music = true; // a second save replaces the first
    ASSERT_TRUE(save(settings));
    EXPECT_EQ(loadQuietly(said), settings);
}

// A run can play with options the file never gave (--guides); the first save of a player who
// has no file yet keeps only what was changed, the rest at the defaults.
TEST_F(SettingsFileTest, AFirstSaveKeepsOnlyTheChangesOfTheRun) {
    struct Case {
        const char* name;
        SettingsOption changed;
        // Applied twice, once to the run's settings and once to plain defaults, which gives the
        // expected file content without writing it out for each case.
        void (*change)(Settings&);
    };
    const Case cases[] = {
        {"F2", SettingsOption::effects, [](Settings& s) { s.effects = false; }},
        {"F3", SettingsOption::music, [](Settings& s) { s.music = false; }},
        {"the panel's fall speed", SettingsOption::fallSpeed, [](Settings& s) { s.fallSpeed = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file saved by the previous case would otherwise make this an update instead of a
        // first save.
        fs::remove_all(home / "config");
        Settings run; // as --guides gives it
        run.guide = true;
        run.keys = KeyRepeat::responsive;
        run.counter = true;
        run.language = Language::en;
        c.change(run);
        // The run differs from the defaults in guide, keys, counter and language too, but only the
        // one changed option is named, so those four must come back as defaults.
        ASSERT_TRUE(SettingsStore(location).save(run, {c.changed}));
        Settings expected;
        c.change(expected);
        std::string said;
        EXPECT_EQ(loadQuietly(said), expected);
        EXPECT_EQ(said, "");
    }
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

// Tries a folder, a named pipe, a file one byte over the limit and an endless device at the
// settings path. Each must end in defaults and one line of message, without blocking.
TEST_F(SettingsFileTest, WhatIsNoSettingsFileGivesTheDefaultsWithOneLine) {
    const auto makeFolder = [this] { fs::create_directories(file()); };
    const auto makeFifo = [this] {
        fs::create_directories(file().parent_path());
        ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
    };
    const auto makeHuge = [this] { write(std::string(settingsFileLimit + 1, '#')); };
    // Reading /dev/zero never reaches an end, so a loader that reads until end of file would not
    // return.
    const auto makeDevice = [this] {
        fs::create_directories(file().parent_path());
        fs::create_symlink("/dev/zero", file());
    };
    // Each lambda has a type of its own, so they are wrapped in std::function to share one list.
    for (const auto& make : {std::function<void()>(makeFolder), std::function<void()>(makeFifo),
                             std::function<void()>(makeHuge), std::function<void()>(makeDevice)}) {
        fs::remove_all(home / "config");
        make();
        // A pipe with no writer must not hold the game at start.
        auto loading = std::async(std::launch::async, [this] {
            // The text is returned together with the settings, so the loading thread and the test
            // share no string.
            std::string said;
            const Settings settings = loadQuietly(said);
            return std::make_pair(settings, said);
        });
        // Loading runs on its own thread so that a blocked open or read shows up as a failed check
        // after ten seconds; get() is called only once the result is ready.
        ASSERT_EQ(loading.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const auto [settings, said] = loading.get();
        EXPECT_EQ(settings, Settings{});
        EXPECT_EQ(lineCount(said), 1) << said;
    }
}

TEST_F(SettingsFileTest, AFileOfExactlyTheLimitIsRead) {
    std::string text = "music = off\n";
    // The setting takes 12 bytes and blank lines fill the rest up to the limit, so the size is the
    // only unusual thing about the file and nothing should be said.
    text += std::string(settingsFileLimit - text.size(), '\n');
    write(text);
    std::string said;
    EXPECT_FALSE(loadQuietly(said).music);
    EXPECT_EQ(said, "");
}

TEST_F(SettingsFileTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(save(Settings{}));
    // Permission bits do not stop root, so the save below would succeed and the test would prove
    // nothing.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    // Without write permission no file can be created or renamed in the folder, while the old one
    // can still be read.
    fs::permissions(file().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    Settings changed;
    changed.effects = false;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save(changed));
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    // Restored before the last check, and needed by TearDown as well, which could not delete the
    // file from a read-only folder.
    fs::permissions(file().parent_path(), fs::perms::owner_all);
    std::string said;
    EXPECT_EQ(loadQuietly(said), Settings{});
}

// An ordinary file sits where the zelvo3d folder belongs, so the folder cannot be made and the
// save has to report it in one line.
TEST_F(SettingsFileTest, ASaveWhereAFileBlocksTheFolderFails) {
    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "zelvo3d") << "not a folder";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save(Settings{}));
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file changes between load and save. The store must work from the text on disk at saving time
// and touch only the named option: volume 5 stays although memory still holds 40, and effects,
// which had no line, is added at the end.
TEST_F(SettingsFileTest, AHandEditWhileTheGameRunsIsKept) {
    write("music_volume = 40\nbackdrop = classic\n");
    SettingsStore store(location);
    Settings settings = store.load();
    write("# edited while playing\nbackdrop = wide\nmusic_volume = 5\n");
    settings.effects = false; // F2
    ASSERT_TRUE(store.save(settings, {SettingsOption::effects}));
    EXPECT_EQ(contents(file()), "# edited while playing\nbackdrop = wide\nmusic_volume = 5\n"
                                "effects = off\n");
}

struct KeptLinesCase {
    const char* name;
    std::string text;
    int linesSaid; // at start, about lines not understood
};

// Takes the temporary folder from the fixture and the parameter from the interface, as the fixture
// itself is not parameterised.
class KeptLinesTest : public SettingsFileTest,
                      public testing::WithParamInterface<KeptLinesCase> {};

// The player's music = off, however written, is read as such and still there after F2.
TEST_P(KeptLinesTest, MeanWhatTheySayAndStayAfterASave) {
    write(GetParam().text);
    SettingsStore store(location);
    std::string said;
    testing::internal::CaptureStderr();
    Settings settings = store.load();
    said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(settings.music);
    EXPECT_EQ(lineCount(said), GetParam().linesSaid) << said;
    settings.effects = false;
    ASSERT_TRUE(store.save(settings, {SettingsOption::effects}));
    const std::string saved = contents(file());
    // The old text must survive byte for byte at the start of the file, including comments, marks
    // and junk; the new effects line may only follow it.
    EXPECT_EQ(saved.substr(0, GetParam().text.size()), GetParam().text);
    EXPECT_FALSE(parseSettings(saved).settings.music);
    EXPECT_FALSE(parseSettings(saved).settings.effects);
}

// With bare carriage returns, a reader that knew only newlines would take the whole text for one
// comment and leave music on. In the last case several lines are not settings, yet one message
// covers them.
const KeptLinesCase keptLinesCases[] = {
    {"inline_comment", "music = off # quiet please\n", 0},
    {"byte_order_mark", "\xEF\xBB\xBFmusic = off\n", 0},
    {"cr_line_ends", "# mine\rmusic = off\r", 0},
    {"unknown_keys_and_junk", "[zelvo3d]\nvolume = 3\n\njust words\nmusic = off\n", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeptLinesTest, testing::ValuesIn(keptLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The player's link has to stay a link, while the file it points to gets the new content and keeps
// its own permissions.
TEST_F(SettingsFileTest, ASymlinkIsFollowedAndItsTargetReplacedWhereItIs) {
    const fs::path dotfiles = home / "dotfiles";
    fs::create_directories(dotfiles);
    fs::create_directories(file().parent_path());
    std::ofstream(dotfiles / "zelvo.ini") << "music = off\n";
    // Group read differs from the owner-only mode a new settings file gets, so the later check
    // shows that the mode was carried over from the old file.
    fs::permissions(dotfiles / "zelvo.ini",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative target is resolved from the link's own folder, home/config/zelvo3d, so two steps
    // up lead to home.
    fs::create_symlink("../../dotfiles/zelvo.ini", file());

    SettingsStore store(location);
    Settings settings = store.load();
    EXPECT_FALSE(settings.music);
    settings.effects = false;
    ASSERT_TRUE(store.save(settings, {SettingsOption::effects}));

    // Renaming a new file onto the link's own path would have put a regular file in its place.
    ASSERT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(fs::read_symlink(file()), "../../dotfiles/zelvo.ini");
    EXPECT_EQ(contents(dotfiles / "zelvo.ini"), "music = off\neffects = off\n");
    EXPECT_EQ(fs::status(dotfiles / "zelvo.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // One entry in each of the two folders means no temporary file stayed behind, neither beside
    // the target nor beside the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()),
              1);
}

// A link planted where a save once put its temporary file (its process number was the name).
TEST_F(SettingsFileTest, ALinkPlantedAtATemporaryNameIsNotWrittenThrough) {
    fs::create_directories(file().parent_path());
    std::ofstream(home / "victim") << "precious\n";
    const fs::path planted =
        file().parent_path() / ("settings.ini." + std::to_string(getpid()) + ".tmp");
    // A hard link is the same file under a second name, so opening the planted name for writing
    // would overwrite the victim's text.
    fs::create_hard_link(home / "victim", planted);
    ASSERT_TRUE(save(Settings{}));
    EXPECT_EQ(contents(home / "victim"), "precious\n");
}

TEST_F(SettingsFileTest, FoldersAreMadePrivateWhateverTheUmask) {
    // This umask strips every permission from what is created, so the save must set the modes
    // itself; otherwise it could not even enter the folder it had just made.
    const mode_t old = umask(0777);
    const bool saved = save(Settings{});
    // The umask belongs to the whole process, so it is put back before an assertion can leave the
    // test.
    umask(old);
    ASSERT_TRUE(saved);
    for (const fs::path& folder : {home / "config", home / "config" / "zelvo3d"}) {
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The store could not read the file, so it does not know what a save would destroy and must
// refuse. Load and save together say one line, and the content stays as it was.
TEST_F(SettingsFileTest, AFileTooLargeToReadIsNotSavedOver) {
    const std::string huge(settingsFileLimit + 1, '#');
    write(huge);
    SettingsStore store(location);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.load(), Settings{});
    EXPECT_FALSE(store.save(Settings{}, {SettingsOption::music}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_EQ(contents(file()), huge);
}

} // namespace
} // namespace zelvo
