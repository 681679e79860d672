// A private Xvfb for a test program: started before the first test, stopped after the last,
// so tests with a real window run on machines without a display.
#pragma once

#include <initializer_list>
#include <string>

namespace zelvo::testkit {

// How long a test waits for anything on its display (the server, a window, an event) before it
// gives up: a safety net for a machine busy with other work, not a timing.
constexpr int xWaitLimitMilliseconds = 120000;

struct PrivateDisplay {
    int serverPid = -1;
    std::string name; // ":N", also put in DISPLAY
};

// Starts Xvfb with the given screen ("800x600x24") and any further server options ("-extension",
// "GLX" turns OpenGL off), and waits until it accepts clients.
bool startPrivateDisplay(PrivateDisplay& display, const char* screen,
                         std::initializer_list<const char*> options = {});
void stopPrivateDisplay(PrivateDisplay& display);

} // namespace zelvo::testkit
