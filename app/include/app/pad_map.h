// What each control of a game controller presses among the game's own keys. A pad is a second
// keyboard: a button or a stick direction sets the very entry its key would, so the throttle and
// every rule treat both alike. Nothing on a pad quits the game or switches to full screen.
#pragma once

#include "game/key_codes.h"

#include <SDL.h>

namespace zelvo {

enum class PadInput { button, stick, trigger };

struct PadControl {
    PadInput input;
    int control;   // an SDL_GameControllerButton, or an SDL_GameControllerAxis
    int direction; // for an axis: -1 presses towards negative values, +1 towards positive
    int key;
};

// Sticks and triggers count as pressed only past their dead zone, and let go a little inside
// it, so a resting or wobbling stick never steers. Fractions of the axis range, in percent.
struct DeadZone {
    int pressPercent;
    int releasePercent;
};
constexpr DeadZone stickDeadZone = {25, 20};
constexpr DeadZone triggerDeadZone = {30, 25};

// Controller axes up and left are negative; the right stick turns (x) and tilts (y) the camera.
constexpr PadControl padControls[] = {
    {PadInput::button, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, keyLeft},
    {PadInput::button, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, keyRight},
    {PadInput::button, SDL_CONTROLLER_BUTTON_DPAD_UP, 0, keyUp},
    {PadInput::button, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, keyDown},
    {PadInput::stick, SDL_CONTROLLER_AXIS_LEFTX, -1, keyLeft},
    {PadInput::stick, SDL_CONTROLLER_AXIS_LEFTX, +1, keyRight},
    {PadInput::stick, SDL_CONTROLLER_AXIS_LEFTY, -1, keyUp},
    {PadInput::stick, SDL_CONTROLLER_AXIS_LEFTY, +1, keyDown},
    {PadInput::button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, keyOf('O')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, keyOf('P')},
    {PadInput::trigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1, keyOf('I')},
    {PadInput::trigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1, keyOf('K')},
    {PadInput::stick, SDL_CONTROLLER_AXIS_RIGHTX, -1, keyOf('O')},
    {PadInput::stick, SDL_CONTROLLER_AXIS_RIGHTX, +1, keyOf('P')},
    {PadInput::stick, SDL_CONTROLLER_AXIS_RIGHTY, -1, keyOf('I')},
    {PadInput::stick, SDL_CONTROLLER_AXIS_RIGHTY, +1, keyOf('K')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_A, 0, keyOf('1')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_B, 0, keyOf('2')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_X, 0, keyOf('3')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_Y, 0, keyOf('4')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_BACK, 0, keyOf('Y')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_START, 0, keyOf('D')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_RIGHTSTICK, 0, keyOf('M')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_LEFTSTICK, 0, keyOf('T')},
    {PadInput::button, SDL_CONTROLLER_BUTTON_GUIDE, 0, keyTab}, // the options panel
};
constexpr int padControlCount = static_cast<int>(sizeof(padControls) / sizeof(padControls[0]));

} // namespace zelvo
