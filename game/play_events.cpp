/*
 * Fills a fixed array from the front; clearing resets only the two counters, so entries from count
 * onwards are stale.
 */
#include "game/play_events.h"

namespace zelvo {

void recordPlayEvent(PlayEvents& events, PlayEventKind kind, int cell) {
    if (events.count >= playEventCapacity) {
        ++events.dropped;
        return;
    }
    events.list[static_cast<std::size_t>(events.count)] = PlayEvent{kind, cell};
    ++events.count;
}

void clearPlayEvents(PlayEvents& events) {
    events.count = 0;
    events.dropped = 0;
}

} // namespace zelvo
