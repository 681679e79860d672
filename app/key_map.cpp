#include "key_map.h"

#include "game/key_codes.h"

namespace zelvo {

namespace {

struct ScancodeKey {
    SDL_Scancode scancode;
    int key;
};

// Keys that mean the same wherever they sit, whatever the layout prints on them.
constexpr ScancodeKey fixedKeys[] = {
    {SDL_SCANCODE_ESCAPE, keyEscape}, {SDL_SCANCODE_F1, keyF1},       {SDL_SCANCODE_LEFT, keyLeft},
    {SDL_SCANCODE_UP, keyUp},         {SDL_SCANCODE_RIGHT, keyRight}, {SDL_SCANCODE_DOWN, keyDown},
};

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

} // namespace

int keyCodeFor(const SDL_Keysym& key) {
    for (const ScancodeKey& fixed : fixedKeys) {
        if (key.scancode == fixed.scancode) {
            return fixed.key;
        }
    }
    const int latin = latinKeyOf(key.sym);
    return latin != noKey ? latin : usKeyAt(key.scancode);
}

} // namespace zelvo
