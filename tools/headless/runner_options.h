// The headless runner's command line.
#pragma once

#include "render/render_options.h"

#include <string>
#include <vector>

namespace zelvo {

struct ScreenshotRequest {
    int frame = 0; // written right after this frame is drawn
    std::string path;
};

struct RunnerOptions {
    int frames = -1; // required; 0 only builds the scene
    int width = 1280;
    int height = 720;
    std::string timelinePath;
    std::vector<ScreenshotRequest> shots;
    std::string digestPath; // "-" is standard output; empty writes none
    std::string iconPath;   // set: draw the desktop icon instead of playing
    RenderOptions render;   // as the player's settings would give them
    int iconSize = 256;
    std::string audioPath;  // set: write the replay's sound as a WAV file
    bool music = false;     // the ambient loop in that sound
    std::string eventsPath; // set: write every frame's events, one a line
    bool help = false;
};

// Parses argv[1..]; on a fault returns false with a message fit to print.
bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions& options,
                        std::string& error);

// The text --help prints.
const char* runnerUsage();

} // namespace zelvo
