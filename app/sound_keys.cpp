#include "app/sound_keys.h"

#include "app/game_audio.h"

#include "game/key_codes.h"

namespace zelvo {

namespace {

struct SoundKey {
    int key;
    bool Settings::*option;
};

constexpr SoundKey soundKeys[] = {{keyF2, &Settings::effects}, {keyF3, &Settings::music}};

} // namespace

void handleSoundKeys(GameState& state, Settings& settings) {
    bool changed = false;
    for (const SoundKey& k : soundKeys) {
        if (state.keys[k.key]) {
            state.keys[k.key] = false;
            settings.*k.option = !(settings.*k.option);
            changed = true;
        }
    }
    if (changed) {
        applySoundSettings(settings);
        saveSettings(settings); // a failure has said so on stderr; the game plays on
    }
}

} // namespace zelvo
