// A timeline's player input applied to the game's loop, with or without drawing, for the tests
// and benchmarks that play a committed replay up to a frame and look at that frame.
#pragma once

#include "timeline.h"

#include "game/frame_sequence.h"

namespace zelvo {

// Applies a key, pointer or click event; a reinit is the caller's to make.
void applyPlayerEvent(const TimelineEvent& event, GameState& state, PointerPosition& pointer);

// Plays the passes one by one; copied, it goes on from where the copy was made.
class ReplayLoop final : public LoopHost {
public:
    ReplayLoop(const Timeline& timeline, Host& host) : timeline(&timeline), host(&host) {}

    int frame = 1;                // the pass that runs next
    FrameDrawing* draw = nullptr; // none: the passes run the rules alone
    bool metNewContext = false;   // a reinit was passed over

    // One pass of the game's loop; false when it quit.
    bool pass(GameState& state);

    PointerPosition pointerPosition() override { return pointer; }
    void showErrorBox(const char* caption, const char* text) override {
        host->showErrorBox(caption, text);
    }
    bool applyEvents(GameState& state) override;
    FrameDrawing* drawing() override { return draw; }

private:
    const Timeline* timeline;
    Host* host;
    std::size_t next = 0;
    PointerPosition pointer{0, 0};
};

} // namespace zelvo
