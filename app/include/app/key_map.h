// Which entry of the key-down table an SDL key event stands for.
#pragma once

#include <SDL.h>

namespace zelvo {

constexpr int noKey = -1;

// Letters as their upper-case ASCII codes, main-row digits as theirs, and the arrows, Escape and
// F1 as the game's key codes; the keypad's 4, 8, 6 and 2 are arrows while NumLock is off. noKey
// for every other key. A letter or digit comes from the layout's keycode when that is Latin, so
// AZERTY players find the keys where their caps say; under a layout without Latin letters
// (Cyrillic, Greek...) it comes from the key's position. The other keys a player may bind
// (app/key_names.h) give their codes too; the bindings then say which entry a key sets.
int keyCodeFor(const SDL_Keysym& key);

} // namespace zelvo
