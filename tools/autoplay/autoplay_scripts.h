// The played replays, each a short script for the pilot.
#pragma once

#include <ostream>
#include <span>

namespace zelvo {

class Pilot;

struct AutoplayScript {
    const char* name;
    const char* about; // the timeline's first comment
    bool (*play)(Pilot& pilot, std::ostream& log);
};

std::span<const AutoplayScript> autoplayScripts();
const AutoplayScript* findAutoplayScript(const char* name);

// Plays the script, writing its events; returns the frame count, or -1 when the play did not
// reach what the script is for (said on the log).
int runAutoplayScript(const AutoplayScript& script, std::ostream& events, std::ostream& log);

} // namespace zelvo
