// A game controller plugged into the real zelvo3d binary from outside. Loaded into the game with
// LD_PRELOAD, it reads commands from the FIFO named by ZELVO_TEST_PAD_FIFO, one a line, and
// plays them on one of SDL's virtual joysticks in the game's own SDL:
//   plug                 a standard pad, which SDL maps itself
//   plug-unknown         a plain joystick that only SDL_GAMECONTROLLERCONFIG maps
//   down NAME, up NAME   a button by SDL's name for it ("back", "dpright", "a"...), or by
//                        number on the plain joystick
//   axis NAME FRACTION   a stick -1..1 or a trigger 0..1, by SDL's name ("leftx", "righttrigger")
//   unplug
// The game itself knows nothing of it.
#include "virtual_pad.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using zelvo::testkit::VirtualPad;

VirtualPad pad;

// The game starts its controllers a moment after it starts; commands wait for them.
void waitForControllers() {
    while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        SDL_Delay(10);
    }
}

int buttonOf(const char* name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
    return button != SDL_CONTROLLER_BUTTON_INVALID ? button : std::atoi(name);
}

void setAxis(const char* name, double fraction) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        zelvo::testkit::setTrigger(pad, axis, fraction);
    } else if (axis != SDL_CONTROLLER_AXIS_INVALID) {
        zelvo::testkit::setStick(pad, axis, fraction);
    }
}

// The game's thread must not see the pad before its triggers are at rest.
void plug(bool known) {
    SDL_LockJoysticks();
    const bool plugged = known ? zelvo::testkit::attachPad(pad, "Zelvo virtual pad")
                               : zelvo::testkit::attachUnknownStick(pad, "Zelvo test stick");
    SDL_UnlockJoysticks();
    std::fprintf(stderr, "pad plug: %s\n", plugged ? "plugged in" : SDL_GetError());
}

void play(const char* line) {
    char verb[32] = {};
    char name[32] = {};
    double fraction = 0.0;
    const int fields = std::sscanf(line, "%31s %31s %lf", verb, name, &fraction);
    if (fields < 1) {
        return;
    }
    if (std::strcmp(verb, "plug") == 0 || std::strcmp(verb, "plug-unknown") == 0) {
        plug(std::strcmp(verb, "plug") == 0);
    } else if (pad.joystick == nullptr) {
        std::fprintf(stderr, "pad plug: nothing plugged in for %s", line);
    } else if (std::strcmp(verb, "unplug") == 0) {
        zelvo::testkit::detachPad(pad);
    } else if (std::strcmp(verb, "down") == 0 || std::strcmp(verb, "up") == 0) {
        zelvo::testkit::setButton(pad, buttonOf(name), verb[0] == 'd');
    } else if (std::strcmp(verb, "axis") == 0 && fields == 3) {
        setAxis(name, fraction);
    }
}

void readCommands(const char* fifo) {
    std::FILE* commands = std::fopen(fifo, "r");
    if (commands == nullptr) {
        std::fprintf(stderr, "pad plug: cannot read %s\n", fifo);
        return;
    }
    waitForControllers();
    char line[128];
    while (std::fgets(line, sizeof line, commands) != nullptr) {
        play(line);
    }
    std::fclose(commands);
}

// Programs the game starts (a sanitizer's symbolizer) get no pad of their own.
__attribute__((constructor)) void startReading() {
    unsetenv("LD_PRELOAD");
    const char* fifo = std::getenv("ZELVO_TEST_PAD_FIFO");
    if (fifo != nullptr) {
        std::thread(readCommands, fifo).detach();
    }
}

} // namespace
