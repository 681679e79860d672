// The second game of the file tests: settings_helper run as a process of its own, with pipes to
// hold it at a chosen call and let it go on, optionally as another user through setpriv.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace zelvo {

class HelperProcess {
public:
    // Starts `command`; its standard error goes to a file the test can read afterwards.
    HelperProcess(const std::vector<std::string>& command, const std::string& errorFile) {
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
    }
    ~HelperProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            wait();
        }
        close(toChild[1]);
        close(fromChild[0]);
    }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool started() const { return pid > 0; }

    // Waits until the helper stops at its pause, or ends without reaching it (false).
    bool waitForPause() {
        char byte = 0;
        return read(fromChild[0], &byte, 1) == 1;
    }
    void goOn() {
        const char byte = 'g';
        [[maybe_unused]] const ssize_t put = ::write(toChild[1], &byte, 1);
    }
    void killNow() { kill(pid, SIGKILL); }

    // The exit code, or 128 + the signal that ended it.
    int wait() {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid = -1;
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
};

} // namespace zelvo
