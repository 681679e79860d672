// Time of one settings save as F2 makes it (the lock, the re-read, the merge, the temporary file
// synced, the rename and the folder synced), beside two floors measured in the same run on the
// same disk: a plain write and rename of the same bytes, and that with the file synced too.
//   bench_settings_save [FOLDER] (a scratch folder is made in it; by default the current one)
#include "app/settings.h"

#include "bench_timing.h"
#include "json_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zelvo {
namespace {

namespace fs = std::filesystem;

constexpr int saves = 200;

// A player's file: a comment for every option, a few of their own lines and a section.
const char* const playerFile =
    "# Zelvo 3D settings\n[zelvo3d]\n# the sound\neffects = on\neffects_volume = 80\n"
    "music = off # quiet please\nmusic_volume = 40\n\n# the pad and the screen\nrumble = on\n"
    "backdrop = wide\nguide = off\nkeys = classic\ncounter = off\nlanguage = ru\n"
    "fullscreen = classic\nsmooth_edges = off\n; my notes\nplayer = me\n";

struct Figures {
    double median;
    double worst;
};

template <typename Save>
Figures timed(Save save) {
    std::vector<double> times;
    for (int i = 0; i < saves; ++i) {
        const BenchClock::time_point start = BenchClock::now();
        save(i);
        times.push_back(millisecondsSince(start));
    }
    return {median(times), *std::max_element(times.begin(), times.end())};
}

void writeAndRename(const fs::path& file, const std::string& text, bool sync) {
    const fs::path temporary = file.string() + ".floor";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        (sync && fsync(fd) != 0) || close(fd) != 0 || rename(temporary.c_str(), file.c_str())) {
        std::perror("floor");
        std::exit(1);
    }
}

void print(const char* what, Figures figures) {
    JsonLine("settings_save")
        .with("what", what)
        .with("saves", saves)
        .with("median_ms", figures.median)
        .with("worst_ms", figures.worst)
        .print();
}

} // namespace
} // namespace zelvo

int main(int argc, char** argv) {
    using namespace zelvo;
    std::string pattern =
        (fs::absolute(argc > 1 ? argv[1] : ".") / "settings-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path scratch = pattern;
    const SettingsLocation location = findSettingsLocation(scratch.c_str(), nullptr);
    fs::create_directories(location.folder.data());
    std::ofstream(location.file.data()) << playerFile;

    SettingsStore store(location);
    Settings settings = store.load();
    const Figures merged = timed([&](int i) {
        settings.effects = i % 2 == 0; // F2, again and again
        if (!store.save(settings, {SettingsOption::effects})) {
            std::exit(1);
        }
    });
    const fs::path floorFile = fs::path(location.folder.data()) / "floor.ini";
    const std::string text = playerFile;
    const Figures plain = timed([&](int) { writeAndRename(floorFile, text, false); });
    const Figures synced = timed([&](int) { writeAndRename(floorFile, text, true); });
    fs::remove_all(scratch);

    print("save", merged);
    print("floor: plain write and rename", plain);
    print("floor: write, file synced, rename", synced);
    return 0;
}
