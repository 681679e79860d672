/*
 * Turns one frame's play events into panned sound cues: each event picks its row in the table, a
 * completed level mutes the rows that belong to it, and the filter, kept between frames, holds
 * back quick repeats.
 */
#include "audio/event_cues.h"

#include "game/game_state.h"

namespace zelvo {

namespace {

constexpr float panWidth = 0.7f;

struct EventSound {
    SoundId sound;
    bool partOfCompletion; // silent when the same frame completes a level
    bool placed;           // panned by its cell
};

// Indexed by PlayEventKind.
constexpr std::array<EventSound, playEventKindCount> eventSounds{{
    {SoundId::singleLanded, false, true},
    {SoundId::doubleLanded, false, true},
    {SoundId::squareCleared, false, true},
    {SoundId::ringBroken, false, true},
    {SoundId::levelCompleted, false, false},
    {SoundId::boardDealt, true, false},
    {SoundId::panelShown, true, false},
    {SoundId::panelWithdrawn, true, false},
    {SoundId::textureChanged, true, false},
}};

bool completesLevel(const PlayEvents& events) {
    for (int i = 0; i < events.count; ++i) {
        if (events.list[static_cast<std::size_t>(i)].kind == PlayEventKind::levelCompleted) {
            return true;
        }
    }
    return false;
}

bool startedRecently(const CueFilter& filter, SoundId sound) {
    const auto i = static_cast<std::size_t>(sound);
    const std::int64_t since = filter.frame - filter.lastFrame[i];
    // An age of 0 passes, so two equal events in one frame both sound. A sound started at frame 10
    // is held back through frame 15 and may start again at 16.
    return filter.startedAny[i] && since > 0 && since < retriggerFrames;
}

} // namespace

float panForCell(int cell) {
    if (cell < 1 || cell > boardCells) {
        return 0.0f;
    }
    const int column = (cell - 1) % boardColumns; // 0..27
    const float middle = (boardColumns - 1) * 0.5f;
    // With 28 columns the middle is 13.5, so cell 1 gives -0.7, cell 28 gives 0.7 and cell 29 is
    // at the left again.
    return (static_cast<float>(column) - middle) / middle * panWidth;
}

int cuesForFrame(const PlayEvents& events, CueFilter& filter, std::span<SoundCue> out) {
    const bool completion = completesLevel(events);
    int written = 0;
    for (int i = 0; i < events.count && written < static_cast<int>(out.size()); ++i) {
        const PlayEvent& event = events.list[static_cast<std::size_t>(i)];
        const EventSound& answer = eventSounds[static_cast<std::size_t>(event.kind)];
        if ((completion && answer.partOfCompletion) || startedRecently(filter, answer.sound)) {
            continue;
        }
        const auto s = static_cast<std::size_t>(answer.sound);
        // Recorded only when a sound starts; a suppressed repeat does not lengthen the wait.
        filter.lastFrame[s] = filter.frame;
        filter.startedAny[s] = true;
        out[static_cast<std::size_t>(written++)] =
            SoundCue{answer.sound, answer.placed ? panForCell(event.cell) : 0.0f};
    }
    // Advances even on a frame without events, so the spacing holds only with one call per frame.
    ++filter.frame;
    return written;
}

} // namespace zelvo
