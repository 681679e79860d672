// The settings file with a second game as a real process: two games saving, a save killed
// midway, and a file the player has kept from the game by its permissions.
#include "app/settings.h"
#include "helper_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zelvo {
namespace {

namespace fs = std::filesystem;

constexpr const char* helper = SETTINGS_HELPER;
constexpr uid_t otherUser = 65534; // nobody

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Every entry of the folder but the settings file.
std::vector<std::string> othersIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != "settings.ini") {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// True once /proc/locks shows this process waiting for a lock on the folder.
bool waitsForTheLock(const fs::path& folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        return false;
    }
    std::ifstream locks("/proc/locks");
    std::ostringstream pid;
    pid << ' ' << getpid() << ' ';
    std::ostringstream inode;
    inode << ':' << info.st_ino << ' ';
    for (std::string line; std::getline(locks, line);) {
        if (line.find("-> FLOCK") != std::string::npos &&
            line.find(pid.str()) != std::string::npos &&
            line.find(inode.str()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class SettingsProcessTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/zelvo-settings-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        home = name;
        configHome = home / "config";
        folder = configHome / "zelvo3d";
        file = folder / "settings.ini";
        fs::create_directories(folder);
        location = findSettingsLocation(configHome.c_str(), nullptr);
    }
    void TearDown() override { fs::remove_all(home); }

    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    std::vector<std::string> helperCommand(std::vector<std::string> arguments) const {
        std::vector<std::string> command = {helper};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    fs::path home, configHome, folder, file;
    SettingsLocation location;
};

TEST_F(SettingsProcessTest, TwoGamesSavingInTurnBothKeepTheirChanges) {
    write("# mine\nmusic = on\neffects = on\n");
    SettingsStore game(location);
    Settings settings = game.load();

    HelperProcess other(helperCommand({configHome, "music=off"}), home / "other.err");
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.wait(), 0) << contents(home / "other.err");

    settings.effects = false;
    ASSERT_TRUE(game.save(settings, {SettingsOption::effects}));
    EXPECT_EQ(contents(file), "# mine\nmusic = off\neffects = off\n");
}

TEST_F(SettingsProcessTest, TwoGamesSavingAtOnceTakeTurns) {
    write("music = on\neffects = on\n");
    SettingsStore game(location);
    Settings settings = game.load();

    // The other game stops with its merged file written, just before it replaces the old one.
    HelperProcess other(helperCommand({"--pause-at", "renameat", configHome, "music=off"}),
                        home / "other.err");
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(other.waitForPause()) << contents(home / "other.err");

    settings.effects = false;
    auto saving = std::async(std::launch::async,
                             [&] { return game.save(settings, {SettingsOption::effects}); });
    // Either this game waits for the other's lock, or (without one) it has saved already.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
           !waitsForTheLock(folder) && std::chrono::steady_clock::now() < limit) {
        std::this_thread::yield();
    }
    other.goOn();
    ASSERT_EQ(other.wait(), 0) << contents(home / "other.err");
    ASSERT_TRUE(saving.get());
    EXPECT_EQ(contents(file), "music = off\neffects = off\n");
}

class KilledSaveTest : public SettingsProcessTest,
                       public testing::WithParamInterface<const char*> {};

TEST_P(KilledSaveTest, LeavesTheFileWholeAndTheNextStartClearsUp) {
    const std::string before = "# mine\nmusic = on\n";
    write(before);
    HelperProcess other(helperCommand({"--pause-at", GetParam(), configHome, "music=off"}),
                        home / "other.err");
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(other.waitForPause()) << contents(home / "other.err");
    other.killNow();
    ASSERT_EQ(other.wait(), 128 + SIGKILL);
    EXPECT_EQ(contents(file), before);
    const std::vector<std::string> left = othersIn(folder);
    ASSERT_EQ(left.size(), 1u) << "the kill left no temporary file to clear";

    // What the kill left, and one of an older version's, two minutes old by now; a younger one may
    // be another game's save in progress, and a file of the player's own is not the game's.
    const std::string oldStyle = "settings.ini.4242.tmp";
    const std::string young = "settings.ini.00112233aabbccdd.tmp";
    const std::string players = "settings.ini.notes.tmp";
    for (const std::string& name : {oldStyle, young, players}) {
        std::ofstream(folder / name) << "x";
    }
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const std::string& name : {left[0], oldStyle, players}) {
        fs::last_write_time(folder / name, longAgo);
    }

    std::string said;
    testing::internal::CaptureStderr();
    SettingsStore(location).load();
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "");
    EXPECT_EQ(contents(file), before);
    std::vector<std::string> kept = othersIn(folder);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{young, players}));
}

// Killed with the temporary file made and still empty, and with it written in full.
INSTANTIATE_TEST_SUITE_P(Points, KilledSaveTest, testing::Values("write", "renameat"));

struct KeptFileCase {
    const char* name;
    fs::perms mode;
    fs::perms folderMode;
    const char* said; // a piece of the one line said
};

class KeptFileTest : public SettingsProcessTest,
                     public testing::WithParamInterface<KeptFileCase> {};

// The file as the player left it, its permissions or its folder's saying the game may not have
// it; the game runs as a user those permissions bind (root reads and writes anything).
TEST_P(KeptFileTest, IsNeitherReplacedNorRewritten) {
    const std::string before = "# mine\nmusic = on\n";
    write(before);
    fs::permissions(file, GetParam().mode);
    fs::permissions(folder, GetParam().folderMode);
    std::vector<std::string> command = helperCommand({configHome, "music=off"});
    if (geteuid() == 0) {
        if (access("/usr/bin/setpriv", X_OK) != 0) {
            GTEST_SKIP() << "running as root without setpriv to run as another user";
        }
        for (const fs::path& path : {home, configHome, folder, file}) {
            ASSERT_EQ(lchown(path.c_str(), otherUser, otherUser), 0);
        }
        // A copy the other user can reach, wherever the build folder is (under /root, say).
        const fs::path reachable = home / "settings_helper";
        fs::copy_file(helper, reachable);
        command[0] = reachable;
        std::ostringstream user;
        user << otherUser;
        command.insert(command.begin(), {"/usr/bin/setpriv", "--reuid=" + user.str(),
                                         "--regid=" + user.str(), "--clear-groups", "--"});
    }
    struct stat old {};
    ASSERT_EQ(stat(file.c_str(), &old), 0);

    HelperProcess other(command, home / "other.err");
    ASSERT_TRUE(other.started());
    EXPECT_EQ(other.wait(), 1);
    const std::string said = contents(home / "other.err");
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;

    struct stat now {};
    ASSERT_EQ(stat(file.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(now.st_mode, old.st_mode);
    fs::permissions(file, fs::perms::owner_read);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(contents(file), before);
    EXPECT_TRUE(othersIn(folder).empty());
}

constexpr fs::perms readable =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

const KeptFileCase keptFileCases[] = {
    {"unreadable", fs::perms::none, fs::perms::owner_all, "will not save"},
    {"read_only", readable, fs::perms::owner_all, "read-only"},
    {"in_a_folder_not_writable", readable | fs::perms::owner_write,
     fs::perms::owner_read | fs::perms::owner_exec, "Permission denied"},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeptFileTest, testing::ValuesIn(keptFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvo
