/*
 * Puts joysticks into SDL through its virtual driver, moves their buttons and axes, and notes the
 * rumble SDL sends back. The two attach functions describe a device's shape and share one helper
 * that hooks up the rumble record and opens the device. The setters write to that opened joystick,
 * so a pad must be attached before they are called.
 */
#include "virtual_pad.h"

#include <cmath>

namespace zelvo::testkit {

namespace {

// Strengths are overwritten while calls add up, so the record holds the latest pulse and the total
// count, stops included.
int SDLCALL recordRumble(void* userdata, Uint16 low, Uint16 high) {
    RumbleRecord& record = *static_cast<RumbleRecord*>(userdata);
    ++record.calls;
    record.low = low;
    record.high = high;
    return 0;
}

bool attach(VirtualPad& pad, SDL_VirtualJoystickDesc& desc) {
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.userdata = &pad.rumble;
    desc.Rumble = recordRumble;
    pad.rumble = RumbleRecord{};
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        return false;
    }
    pad.joystick = SDL_JoystickOpen(index);
    // Device indexes shift as joysticks come and go; the instance id stays, and detachPad searches
    // by it.
    pad.id = SDL_JoystickGetDeviceInstanceID(index);
    return pad.joystick != nullptr;
}

// Scales by 32767 and rounds: 1 gives 32767, 0.5 gives 16384 and -1 gives -32767.
Sint16 axisValue(double fraction) {
    const double value = std::round(fraction * SDL_JOYSTICK_AXIS_MAX);
    return static_cast<Sint16>(value < SDL_JOYSTICK_AXIS_MIN ? SDL_JOYSTICK_AXIS_MIN : value);
}

} // namespace

bool attachPad(VirtualPad& pad, const char* name) {
    SDL_VirtualJoystickDesc desc{};
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    if (!attach(pad, desc)) {
        return false;
    }
    // An axis value of 0 is the middle of a trigger's range and would read as half pulled.
    setTrigger(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0);
    setTrigger(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0);
    return true;
}

bool attachUnknownStick(VirtualPad& pad, const char* name) {
    SDL_VirtualJoystickDesc desc{};
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = name;
    return attach(pad, desc);
}

void detachPad(VirtualPad& pad) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == pad.id) {
            // Detaching changes the device list being walked, so the loop ends here.
            SDL_JoystickDetachVirtual(index);
            break;
        }
    }
    if (pad.joystick != nullptr) {
        SDL_JoystickClose(pad.joystick);
    }
    pad.joystick = nullptr;
    pad.id = -1;
}

void setButton(VirtualPad& pad, int button, bool down) {
    SDL_JoystickSetVirtualButton(pad.joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void setStick(VirtualPad& pad, SDL_GameControllerAxis axis, double fraction) {
    SDL_JoystickSetVirtualAxis(pad.joystick, axis, axisValue(fraction));
}

// A trigger's joystick axis spans the whole range; at rest it sits at the bottom.
void setTrigger(VirtualPad& pad, SDL_GameControllerAxis axis, double fraction) {
    // Maps 0..1 onto -1..1: 0 becomes -32767, 0.5 becomes 0 and 1 becomes 32767.
    SDL_JoystickSetVirtualAxis(pad.joystick, axis, axisValue(fraction * 2.0 - 1.0));
}

} // namespace zelvo::testkit
