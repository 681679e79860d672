/*
 * Turns game controller events into key presses and releases, so that the game sees a pad as one
 * more source of keys. Device events open and close pads in a fixed set of slots; button and axis
 * events find their slot by instance id, and each mapped control goes through setControl. A slot's
 * down bits remember which controls are pressed, which lets several controls share a key and gives
 * the axes their two thresholds.
 */
#include "app/pads.h"

#include "app/pad_map.h"
#include "app/pad_mappings.h"

#include "game/key_state.h"

#include <array>
#include <bitset>
#include <iostream>

namespace zelvo {

namespace {

// The controller test matters because a slot whose pad failed to open still holds that pad's id.
int slotOf(const Pads& pads, SDL_JoystickID id) {
    for (int slot = 0; slot < maxPads; ++slot) {
        if (pads.slots[slot].controller != nullptr && pads.slots[slot].id == id) {
            return slot;
        }
    }
    return -1;
}

// Pads beyond the last slot stay unopened until a slot frees.
void plugIn(Pads& pads, int deviceIndex) {
    // A device index shifts as pads come and go, while the instance id stays with the pad. A
    // negative id means that the index names no device now. The second test keeps a pad from being
    // opened twice, since both an added event and the rescan in unplug can offer it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || slotOf(pads, id) >= 0) {
        return;
    }
    for (PadSlot& slot : pads.slots) {
        if (slot.controller == nullptr) {
            slot.controller = SDL_GameControllerOpen(deviceIndex);
            slot.id = id;
            slot.down.reset();
            return;
        }
    }
}

void unplug(Pads& pads, GameState& state, SDL_JoystickID id) {
    const int slot = slotOf(pads, id);
    if (slot < 0) {
        return;
    }
    // The keys go up first, because a pad that is gone sends no release events and its keys would
    // stay down. The slot is then emptied before the rescan, so that a pad left waiting can take
    // it.
    releaseSourceKeys(state, padSource(slot));
    SDL_GameControllerClose(pads.slots[slot].controller);
    pads.slots[slot] = PadSlot{};
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index)) {
            plugIn(pads, index);
        }
    }
}

// A key stays held while any control of the pad that presses it is down, so letting go of the
// stick leaves the D-pad's hold alone.
bool stillPressed(const PadSlot& pad, int key) {
    for (int control = 0; control < padControlCount; ++control) {
        if (pad.down[control] && padControls[control].key == key) {
            return true;
        }
    }
    return false;
}

// The bit follows the control even while the game is inactive, but a press is then not passed on;
// the control has to be let go and pressed again to count. Releases pass in either state, so no
// key sticks when the game loses focus.
void setControl(Pads& pads, GameState& state, int slot, int control, bool down) {
    PadSlot& pad = pads.slots[slot];
    if (pad.down[control] == down) {
        return;
    }
    pad.down[control] = down;
    const int key = padControls[control].key;
    if (down && state.isActive) {
        pressKey(state, key, padSource(slot));
    } else if (!down && !stillPressed(pad, key)) {
        releaseKey(state, key, padSource(slot));
    }
}

// Past the dead zone to press; once pressed, held until back inside the smaller release zone.
bool axisPressed(const PadControl& control, bool wasDown, int value) {
    const DeadZone zone = control.input == PadInput::trigger ? triggerDeadZone : stickDeadZone;
    const int percent = wasDown ? zone.releasePercent : zone.pressPercent;
    // Multiplying instead of dividing keeps the comparison exact. At 50 percent the limit is 50 *
    // 32767 = 1638350, so 16384 presses and 16383 does not. A direction of -1 turns the negative
    // half of the axis positive.
    return value * control.direction * 100 > percent * SDL_JOYSTICK_AXIS_MAX;
}

void onButton(Pads& pads, GameState& state, const SDL_ControllerButtonEvent& event) {
    const int slot = slotOf(pads, event.which);
    if (slot < 0) {
        return;
    }
    for (int control = 0; control < padControlCount; ++control) {
        const PadControl& mapped = padControls[control];
        if (mapped.input == PadInput::button && mapped.control == event.button) {
            setControl(pads, state, slot, control, event.state == SDL_PRESSED);
        }
    }
}

void onAxis(Pads& pads, GameState& state, const SDL_ControllerAxisEvent& event) {
    const int slot = slotOf(pads, event.which);
    if (slot < 0) {
        return;
    }
    // The loop does not stop at a match, since one axis can serve two controls of opposite
    // direction: a quick flick across has to release one and press the other. Buttons are left out
    // because their numbers overlap those of the axes.
    for (int control = 0; control < padControlCount; ++control) {
        const PadControl& mapped = padControls[control];
        if (mapped.input != PadInput::button && mapped.control == event.axis) {
            const bool wasDown = pads.slots[slot].down[control];
            setControl(pads, state, slot, control, axisPressed(mapped, wasDown, event.value));
        }
    }
}

} // namespace

void setPadRumble(Pads& pads, bool rumble) { pads.rumbleOn = rumble; }

void startPads(Pads& pads, bool rumble) {
    pads.rumbleOn = rumble;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        addPadMappings(pads.mappingFile, std::cerr);
    }
}

void onPadEvent(Pads& pads, GameState& state, const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device SDL puts the device index in which; for a removed one it is the
        // instance id.
        plugIn(pads, event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        unplug(pads, state, event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        onButton(pads, state, event.cbutton);
        break;
    case SDL_CONTROLLERAXISMOTION:
        onAxis(pads, state, event.caxis);
        break;
    default:
        break;
    }
}

// With the hint at 0, SDL no longer polls the pads while pumping events, so their buttons and axes
// send nothing.
void listenToPads(bool listening) {
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, listening ? "1" : "0");
}

int connectedPadCount(const Pads& pads) {
    int count = 0;
    for (const PadSlot& slot : pads.slots) {
        count += slot.controller != nullptr ? 1 : 0;
    }
    return count;
}

void pulsePads(const Pads& pads, Uint16 low, Uint16 high, Uint32 milliseconds) {
    if (!pads.rumbleOn) {
        return;
    }
    for (const PadSlot& slot : pads.slots) {
        if (slot.controller != nullptr) {
            // The result is ignored, so a pad without rumble is simply passed over.
            SDL_GameControllerRumble(slot.controller, low, high, milliseconds);
        }
    }
}

} // namespace zelvo
