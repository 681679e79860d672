/*
 * Turns timeline events into key, click and pointer changes, and steps the game's loop one pass at
 * a time, each pass taking the events stamped with its frame.
 */
#include "replay_loop.h"

#include "game/key_state.h"
#include "game/left_click.h"

namespace zelvo {

void applyPlayerEvent(const TimelineEvent& event, GameState& state, PointerPosition& pointer) {
    switch (event.action) {
    case TimelineAction::KeyDown:
        pressKey(state, event.key);
        break;
    case TimelineAction::KeyUp:
        releaseKey(state, event.key);
        break;
    case TimelineAction::Pointer:
        pointer = {event.x, event.y};
        break;
    case TimelineAction::Click:
        countLeftClick(state);
        break;
    case TimelineAction::Reinit:
        break;
    }
}

bool ReplayLoop::applyEvents(GameState& state) {
    for (; next < timeline->size() && (*timeline)[next].frame == frame; ++next) {
        const TimelineEvent& event = (*timeline)[next];
        // Once set it stays set, so a caller can ask after many passes.
        metNewContext = metNewContext || event.action == TimelineAction::Reinit;
        applyPlayerEvent(event, state, pointer);
    }
    return true;
}

// The frame number moves on after the pass, even one that quit, because applyEvents matches events
// against it during the pass.
bool ReplayLoop::pass(GameState& state) {
    const bool going = runLoopPass(state, *this) == PassOutcome::next;
    ++frame;
    return going;
}

} // namespace zelvo
