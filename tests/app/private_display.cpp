#include "private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zelvo::testing {

namespace {

constexpr int startTimeoutMilliseconds = 10000;

// The server writes its display number to the pipe once it accepts clients.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd waitFor{fd, POLLIN, 0};
    char c = 0;
    while (poll(&waitFor, 1, startTimeoutMilliseconds) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    return number;
}

} // namespace

bool startPrivateDisplay(PrivateDisplay& display, const char* screen,
                         std::initializer_list<const char*> options) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    // Made before the fork: the child only redirects and runs the server.
    const std::string fd = std::to_string(fds[1]);
    std::vector<const char*> arguments = {"Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten",
                                          "tcp",  "-screen",    "0",        screen};
    arguments.insert(arguments.end(), options);
    arguments.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(fds[1]);
    const std::string number = pid > 0 ? readDisplayNumber(fds[0]) : std::string();
    close(fds[0]);
    display.serverPid = pid;
    if (number.empty()) {
        stopPrivateDisplay(display);
        return false;
    }
    display.name = ":" + number;
    setenv("DISPLAY", display.name.c_str(), 1);
    return true;
}

void stopPrivateDisplay(PrivateDisplay& display) {
    if (display.serverPid > 0) {
        kill(display.serverPid, SIGTERM);
        waitpid(display.serverPid, nullptr, 0);
    }
    display.serverPid = -1;
}

} // namespace zelvo::testing
