// Game controllers that exist only inside SDL: its virtual joystick driver, laid out as a
// standard controller so that SDL maps it as it maps any pad it knows.
#pragma once

#include <SDL.h>

namespace zelvo::testkit {

struct RumbleRecord {
    int calls = 0;
    Uint16 low = 0;
    Uint16 high = 0;
};

// Stays where it is while attached: SDL hands the rumble record back to it.
struct VirtualPad {
    SDL_JoystickID id = -1;
    SDL_Joystick* joystick = nullptr;
    RumbleRecord rumble;
};

// Plugs a pad in with every button up, the sticks centred and the triggers at rest.
bool attachPad(VirtualPad& pad, const char* name);

// Plugs in a plain joystick with four buttons and two axes that SDL knows no mapping for.
bool attachUnknownStick(VirtualPad& pad, const char* name);

void detachPad(VirtualPad& pad);

void setButton(VirtualPad& pad, int button, bool down);
// -1 (left, up) .. +1 (right, down).
void setStick(VirtualPad& pad, SDL_GameControllerAxis axis, double fraction);
// 0 (at rest) .. 1 (pulled fully).
void setTrigger(VirtualPad& pad, SDL_GameControllerAxis axis, double fraction);

} // namespace zelvo::testkit
