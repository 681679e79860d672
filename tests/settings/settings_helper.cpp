// A second game for the tests: loads the settings of the config home it is given, as the game
// does at start, sets the options named and saves them, as F2 or the panel would.
//   settings_helper [--pause-at write|renameat] CONFIG_HOME KEY=VALUE...
// With --pause-at it stops at the save's first call of that function: it says so with one byte
// on standard output and waits for a byte on standard input, so a test can kill it right there or
// let it go on. Exit code 0 when saved, 1 when not, 2 on a bad command line.
#include "app/settings.h"
#include "settings_text.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* pauseAt = nullptr;

void pauseAtCall(const char* call) {
    if (pauseAt == nullptr || std::strcmp(pauseAt, call) != 0) {
        return;
    }
    pauseAt = nullptr;
    char byte = 'p';
    syscall(SYS_write, 1, &byte, 1);
    syscall(SYS_read, 0, &byte, 1);
}

} // namespace

// These stand in for the C library's own, so the save stops where the test asks.
extern "C" ssize_t write(int fd, const void* data, size_t size) {
    if (fd > 2) {
        pauseAtCall("write");
    }
    return syscall(SYS_write, fd, data, size);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    pauseAtCall("renameat");
    return static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}

int main(int argc, char** argv) {
    int next = 1;
    if (argc > 2 && std::strcmp(argv[1], "--pause-at") == 0) {
        pauseAt = argv[2];
        next = 3;
    }
    if (next >= argc) {
        std::fprintf(stderr, "usage: settings_helper [--pause-at CALL] CONFIG_HOME KEY=VALUE...\n");
        return 2;
    }
    zelvo::SettingsStore store(zelvo::findSettingsLocation(argv[next], nullptr));
    zelvo::Settings settings = store.load();
    zelvo::OptionSet changed;
    for (int i = next + 1; i < argc; ++i) {
        const zelvo::LineReading reading = zelvo::readLine(argv[i], settings);
        if (reading.kind != zelvo::LineKind::option) {
            std::fprintf(stderr, "settings_helper: not an option: %s\n", argv[i]);
            return 2;
        }
        changed.add(reading.option);
    }
    return store.save(settings, changed) ? 0 : 1;
}
