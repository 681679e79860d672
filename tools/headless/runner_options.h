// The headless runner's command line.
#pragma once

#include "app/settings.h"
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
    std::string digestPath;     // "-" is standard output; empty writes none
    std::string iconPath;       // set: draw the desktop icon instead of playing
    RenderOptions render;       // as the player's settings would give them
    bool backdropGiven = false; // --backdrop, which outweighs the settings file's backdrop
    std::string settingsPath;   // set: the player's options read from this file
    Settings settings;          // from settingsPath once read, else the defaults
    int iconSize = 256;
    std::string audioPath;  // set: write the replay's sound as a WAV file
    bool music = false;     // the ambient loop in that sound
    std::string eventsPath; // set: write every frame's events, one a line
    bool logicOnly = false; // play without drawing: no context, no pictures, no screenshots
    bool help = false;
};

// Parses argv[1..]; on a fault returns false with a message fit to print.
bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions& options,
                        std::string& error);

// Reads the settings file named by --settings as the game reads its own, and takes what it says
// for drawing and play; --backdrop outweighs its backdrop. False when the file is missing or is
// no regular file, with a message; lines it cannot use keep their defaults, as in the game.
bool readRunnerSettings(RunnerOptions& options, std::string& error);

// The text --help prints.
const char* runnerUsage();

} // namespace zelvo
