// Game controllers, plugged in and out at any time: each connected pad holds the game's keys
// through the controls of the pad map, and lets go of them all when it goes.
#pragma once

#include "app/pad_map.h"
#include "game/game_state.h"

#include <SDL.h>

#include <array>
#include <bitset>
#include <string>

namespace zelvo {

struct PadSlot {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::bitset<padControlCount> down; // which controls of the map are pressed on the pad
};

// The pads in play and the player's rumble choice, for as long as the game runs.
struct Pads {
    std::array<PadSlot, maxPads> slots;
    bool rumbleOn = true;
    std::string mappingFile; // the player's own mappings, read when the pads start
};

// Starts the controller system with SDL's own controller database, which the player can
// extend through SDL_GAMECONTROLLERCONFIG. Pads already connected arrive as events, like any
// plugged in later. Without the system the game is simply played without pads. `rumble` is the
// player's choice from the settings file.
void startPads(Pads& pads, bool rumble);

// The player's rumble choice changed in play.
void setPadRumble(Pads& pads, bool rumble);

// Plugging in, unplugging, a button or an axis of a pad. Presses count only while the game is
// active (not minimised); releases always do, so nothing stays held.
void onPadEvent(Pads& pads, GameState& state, const SDL_Event& event);

// While the game is minimised nothing on a pad counts, so SDL stops watching the pads: its wait
// for events then sleeps instead of polling them a thousand times a second. When play resumes,
// SDL reads every pad afresh, releases and unplugging included.
void listenToPads(bool listening);

// The number of pads in play.
int connectedPadCount(const Pads& pads);

// A pulse of the given strengths (0..65535 for the low and the high motor) on every pad that
// can rumble, unless the player has turned rumble off.
void pulsePads(const Pads& pads, Uint16 low, Uint16 high, Uint32 milliseconds);

} // namespace zelvo
