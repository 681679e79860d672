// A scripted run of the game: key presses and releases, pointer moves, clicks and context
// re-creations, each tied to the frame before which it happens. One event a line:
//   F down KEY | F up KEY | F pointer X Y | F click | F reinit      (# starts a comment)
// KEY is a letter, a digit, LEFT, RIGHT, UP, DOWN, PAUSE, TAB, ENTER or ESCAPE; frames count
// from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

enum class TimelineAction { KeyDown, KeyUp, Pointer, Click, Reinit };

struct TimelineEvent {
    int frame = 0;
    TimelineAction action = TimelineAction::Click;
    int key = 0; // key-table index for KeyDown and KeyUp
    int x = 0;   // screen pixels for Pointer
    int y = 0;
    int line = 0; // where it was written, for messages
};

// Events in the order they apply: by frame, and in file order within a frame.
using Timeline = std::vector<TimelineEvent>;

// Parses the whole text; on the first bad line returns false with an error naming its number.
bool parseTimeline(std::string_view text, Timeline& timeline, std::string& error);

// Reads and parses a timeline file.
bool readTimelineFile(const std::string& path, Timeline& timeline, std::string& error);

} // namespace zelvo
