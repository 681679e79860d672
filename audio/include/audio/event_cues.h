// Which sound answers which event of play, and where in the stereo field it sits.
#pragma once

#include "game/play_events.h"
#include "audio/sound_names.h"

#include <array>
#include <cstdint>
#include <span>

namespace zelvo {

struct SoundCue {
    SoundId sound = SoundId::singleLanded;
    float pan = 0.0f; // -1 left .. 1 right
};

// A sound started in one of the last few frames is not started again, so a quick run of the same
// event sounds once instead of piling up voices.
constexpr int retriggerFrames = 6;

struct CueFilter {
    std::array<std::int64_t, soundCount> lastFrame{}; // frame each sound last started
    std::int64_t frame = 0;
    std::array<bool, soundCount> startedAny{};
};

// The board's columns spread over most of the field, never quite to one ear.
float panForCell(int cell);

// The sounds for one frame's events, at most one per event; returns how many were written.
// Completion brings a new board, the panel and a texture change with it; its phrase alone
// answers them all.
int cuesForFrame(const PlayEvents& events, CueFilter& filter, std::span<SoundCue> out);

} // namespace zelvo
