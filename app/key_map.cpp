#include "app/key_map.h"

#include "app/key_names.h"

#include "game/key_codes.h"

#include <iterator>

namespace zelvo {

namespace {

struct ScancodeKey {
    SDL_Scancode scancode;
    int key;
};

// Keys that mean the same wherever they sit, whatever the layout prints on them.
constexpr ScancodeKey fixedKeys[] = {
    {SDL_SCANCODE_ESCAPE, keyEscape}, {SDL_SCANCODE_F1, keyF1},
    {SDL_SCANCODE_F2, keyF2},         {SDL_SCANCODE_F3, keyF3},
    {SDL_SCANCODE_LEFT, keyLeft},     {SDL_SCANCODE_UP, keyUp},
    {SDL_SCANCODE_RIGHT, keyRight},   {SDL_SCANCODE_DOWN, keyDown},
    {SDL_SCANCODE_PAUSE, keyPause},   {SDL_SCANCODE_TAB, keyTab},
    {SDL_SCANCODE_RETURN, keyEnter},  {SDL_SCANCODE_KP_ENTER, keyEnter},
};

// With NumLock off the keypad's 4, 8, 6 and 2 are arrow keys; with it on they are digits, which
// the game does not use.
constexpr ScancodeKey keypadArrows[] = {
    {SDL_SCANCODE_KP_4, keyLeft},
    {SDL_SCANCODE_KP_8, keyUp},
    {SDL_SCANCODE_KP_6, keyRight},
    {SDL_SCANCODE_KP_2, keyDown},
};

int keyAt(const ScancodeKey* table, std::size_t size, SDL_Scancode scancode) {
    for (std::size_t i = 0; i < size; ++i) {
        if (table[i].scancode == scancode) {
            return table[i].key;
        }
    }
    return noKey;
}

int latinKeyOf(SDL_Keycode keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return keyOf('A') + (keycode - SDLK_a);
    }
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return keyOf('0') + (keycode - SDLK_0);
    }
    return noKey;
}

// The letter or digit the key carries on a US keyboard.
int usKeyAt(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return keyOf('A') + (scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return keyOf('1') + (scancode - SDL_SCANCODE_1);
    }
    if (scancode == SDL_SCANCODE_0) {
        return keyOf('0');
    }
    return noKey;
}

// Any other key the player may bind, by the name SDL gives what the layout prints on it, or,
// where that is no name the game knows (a letter of another script), by the key's place.
int namedKeyAt(const SDL_Keysym& key) {
    const int byName = keyNamed(SDL_GetKeyName(key.sym));
    if (byName != noKeyName) {
        return byName;
    }
    const int byPlace = keyNamed(SDL_GetScancodeName(key.scancode));
    return byPlace != noKeyName ? byPlace : noKey;
}

} // namespace

int keyCodeFor(const SDL_Keysym& key) {
    const int fixed = keyAt(fixedKeys, std::size(fixedKeys), key.scancode);
    if (fixed != noKey) {
        return fixed;
    }
    if ((key.mod & KMOD_NUM) == 0) {
        const int arrow = keyAt(keypadArrows, std::size(keypadArrows), key.scancode);
        if (arrow != noKey) {
            return arrow;
        }
    }
    const int latin = latinKeyOf(key.sym);
    if (latin != noKey) {
        return latin;
    }
    const int us = usKeyAt(key.scancode);
    return us != noKey ? us : namedKeyAt(key);
}

} // namespace zelvo
