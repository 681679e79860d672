/*
 * Turns presses of F2 and F3 into flipped settings, and applies and saves them together once both
 * keys have been looked at.
 */
#include "app/sound_keys.h"

#include "app/game_audio.h"

#include "game/key_codes.h"

namespace zelvo {

namespace {

struct SoundKey {
    int key;
    bool Settings::*field;
    SettingsOption option;
};

constexpr SoundKey soundKeys[] = {{keyF2, &Settings::effects, SettingsOption::effects},
                                  {keyF3, &Settings::music, SettingsOption::music}};

} // namespace

void handleSoundKeys(GameState& state, Settings& settings, SettingsStore& store, GameSound& sound) {
    OptionSet changed;
    for (const SoundKey& k : soundKeys) {
        if (state.keys[k.key]) {
            // Clearing the key here makes one press flip the setting once; left set, it would flip
            // back on the next call.
            state.keys[k.key] = false;
            settings.*k.field = !(settings.*k.field);
            changed.add(k.option);
        }
    }
    if (!changed.empty()) {
        sound.apply(settings);
        store.save(settings, changed); // a failure has said so on stderr; the game plays on
    }
}

} // namespace zelvo
