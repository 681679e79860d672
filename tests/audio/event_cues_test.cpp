// From a frame's events to the sounds that answer them.
#include "audio/event_cues.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvo {
namespace {

using Kind = PlayEventKind;

// Each call stands for one frame: the events go into a fresh PlayEvents in list order. The filter
// belongs to the caller, so calls that share one act as successive frames.
std::vector<SoundCue> cuesOf(std::initializer_list<PlayEvent> list, CueFilter& filter) {
    PlayEvents events;
    for (const PlayEvent& e : list) {
        recordPlayEvent(events, e.kind, e.cell);
    }
    std::array<SoundCue, playEventCapacity> cues{};
    const int n = cuesForFrame(events, filter, cues);
    // The array has room for playEventCapacity cues, but just the first n were filled.
    return {cues.begin(), cues.begin() + n};
}

std::vector<SoundId> soundsOf(const std::vector<SoundCue>& cues) {
    std::vector<SoundId> ids;
    for (const SoundCue& c : cues) {
        ids.push_back(c.sound);
    }
    return ids;
}

// Cells count from 1 in rows of 28, so the column is (cell - 1) % 28. 785 - 28 = 757 gives 756 %
// 28 = 0, the left edge at -0.7; 784 gives 27, the right edge at 0.7. Cells 0 and 785 lie just off
// the board and pan to the centre.
TEST(EventCuesTest, TheColumnSetsThePan) {
    const std::pair<int, float> cases[] = {
        {1, -0.7f}, {28, 0.7f},          {785 - 28, -0.7f}, {784, 0.7f},
        {0, 0.0f},  {noEventCell, 0.0f}, {785, 0.0f},
    };
    for (const auto& [cell, pan] : cases) {
        EXPECT_FLOAT_EQ(panForCell(cell), pan) << cell;
    }
    // With 28 columns none is the middle one: cells 14 and 15 fall on either side of it.
    EXPECT_LT(panForCell(14), 0.0f);
    EXPECT_GT(panForCell(15), 0.0f);
}

TEST(EventCuesTest, EveryEventHasItsOwnSound) {
    struct Case {
        Kind kind;
        SoundId sound;
    };
    const Case cases[] = {
        {Kind::singleLanded, SoundId::singleLanded},
        {Kind::doubleLanded, SoundId::doubleLanded},
        {Kind::squareCleared, SoundId::squareCleared},
        {Kind::ringBroken, SoundId::ringBroken},
        {Kind::levelCompleted, SoundId::levelCompleted},
        {Kind::boardDealt, SoundId::boardDealt},
        {Kind::panelShown, SoundId::panelShown},
        {Kind::panelWithdrawn, SoundId::panelWithdrawn},
        {Kind::textureChanged, SoundId::textureChanged},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that no earlier sound can hold back this one.
        CueFilter filter;
        EXPECT_EQ(soundsOf(cuesOf({{c.kind, 100}}, filter)), std::vector<SoundId>{c.sound});
    }
}

// All six events share one frame. The completion silences the panel, texture and deal sounds that
// come with it, while the cleared square before it is still heard.
TEST(EventCuesTest, ACompletionsPhraseSpeaksForTheBoardItBrings) {
    CueFilter filter;
    const auto cues = cuesOf({{Kind::squareCleared, 200},
                              {Kind::levelCompleted, noEventCell},
                              {Kind::panelShown, noEventCell},
                              {Kind::textureChanged, noEventCell},
                              {Kind::boardDealt, noEventCell},
                              {Kind::panelWithdrawn, noEventCell}},
                             filter);
    EXPECT_EQ(soundsOf(cues),
              (std::vector<SoundId>{SoundId::squareCleared, SoundId::levelCompleted}));
}

// One filter sees the same event for 20 frames. A start at frame 0 holds back frames 1 to 5, so
// the next comes at 6.
TEST(EventCuesTest, ASoundRepeatedFrameAfterFrameStartsOnlyNowAndThen) {
    CueFilter filter;
    std::vector<int> startedAt;
    for (int frame = 0; frame < 20; ++frame) {
        if (!cuesOf({{Kind::levelCompleted, noEventCell}}, filter).empty()) {
            startedAt.push_back(frame);
        }
    }
    EXPECT_EQ(startedAt, (std::vector<int>{0, 6, 12, 18}));
}

// The repeat limit works between frames, not within one. Cells 30 and 50 are in columns 1 and 21,
// hence the different pans.
TEST(EventCuesTest, SquaresClearedTogetherAllSound) {
    CueFilter filter;
    const auto cues = cuesOf({{Kind::squareCleared, 30}, {Kind::squareCleared, 50}}, filter);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_NE(cues[0].pan, cues[1].pan);
}

} // namespace
} // namespace zelvo
