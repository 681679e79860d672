#include "private_display.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zelvo::testkit {

namespace {

// The server writes its display number to the pipe once it accepts clients.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd waitFor{fd, POLLIN, 0};
    char c = 0;
    while (poll(&waitFor, 1, xWaitLimitMilliseconds) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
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
    // Made before the fork: the child only redirects and runs the server through the script
    // every X test starts its server with.
    std::vector<const char*> arguments = {ZELVO_PRIVATE_X_SCRIPT, screen};
    arguments.insert(arguments.end(), options);
    arguments.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        execv(ZELVO_PRIVATE_X_SCRIPT, const_cast<char* const*>(arguments.data()));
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

} // namespace zelvo::testkit
