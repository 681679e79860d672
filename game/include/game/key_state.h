// The one place that keeps the key-down table: every press and release goes through here,
// whatever device, window or timeline it came from. Its bookkeeping lives in the game's record
// (GameState::keyBook), so two games in one process never share a tap or a hold.
//
// Sources: the keyboard and every connected pad hold entries of their own, and an entry is down
// while any of them holds it, so letting go on one never lifts what another still holds.
//
// Held keys: a press sets the key's entry and a release clears it at once.
// Taps: a key pressed since the last frame's checks stays set through the next checks (Escape,
// F1 and the keyboard controls) even when its release arrived in the same batch of events, as
// on-screen keyboards, remote desktops and scripted input send them; that release is applied
// by finishKeyFrame, which every pass of the game's loop calls last. A repeat press of a key
// already held is no tap.
#pragma once

#include "game/game_state.h"

namespace zelvo {

// key is a game key code, 0..keyCount-1; other values are ignored.
void pressKey(GameState& state, int key, int source = keyboardSource);
void releaseKey(GameState& state, int key, int source = keyboardSource);

// Lets go of everything one source holds, as a pad does when it is unplugged.
void releaseSourceKeys(GameState& state, int source);

// Clears every entry at once, taps included: the focus went elsewhere, and the releases of the
// keys held now will go there too.
void releaseAllKeys(GameState& state);

// Called once per loop pass after the frame's key checks: applies the releases held back for
// taps, and from now on a release clears its entry at once again.
void finishKeyFrame(GameState& state);

} // namespace zelvo
