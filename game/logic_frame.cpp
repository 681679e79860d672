#include "game/logic_frame.h"

#include "game/frame_sequence.h"

namespace zelvo {

void advanceDecorSpin(GameState& state) {
    state.decorSpin += decorSpinStep;
    if (state.decorSpin > decorSpinLimit) {
        state.decorSpin = 0.0f;
    }
}

void advanceHitFlash(GameState& state) {
    if (state.hitFlash > 0) {
        ++state.hitFlash;
        if (state.hitFlash > hitFlashFrames) {
            state.hitFlash = 0;
        }
    }
}

namespace {

// Input comes from the caller, which changes the state before each frame; nothing is shown.
class LogicOnlyHost final : public LoopHost {
public:
    explicit LogicOnlyHost(PointerPosition at) : pointer(at) {}
    PointerPosition pointerPosition() override { return pointer; }
    void showErrorBox(const char*, const char*) override {} // the rules report no failures
    bool applyEvents(GameState&) override { return true; }

private:
    PointerPosition pointer;
};

} // namespace

void runLogicFrame(GameState& state, int pointerX, int pointerY) {
    LogicOnlyHost host({pointerX, pointerY});
    runLoopPass(state, host);
}

} // namespace zelvo
