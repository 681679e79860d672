// The game's sounds, one file each in the sound folder, and what each answers.
#pragma once

#include <array>

namespace zelvo {

enum class SoundId {
    singleLanded,
    doubleLanded,
    squareCleared,
    ringBroken,
    levelCompleted,
    boardDealt,
    panelShown,
    panelWithdrawn,
    textureChanged,
    ambientLoop,
};

constexpr int soundCount = 10;
constexpr int effectCount = soundCount - 1; // all but the ambient loop

// File names without extension; the loader takes the first of .wav, .flac and .ogg it finds.
constexpr std::array<const char*, soundCount> soundFileNames{
    "land_single", "land_double", "square_cleared",  "ring_broken",     "level_completed",
    "board_dealt", "panel_shown", "panel_withdrawn", "texture_changed", "ambient_loop",
};

constexpr std::array<const char*, 3> soundExtensions{".wav", ".flac", ".ogg"};

constexpr const char* soundFolder = "sound";

} // namespace zelvo
