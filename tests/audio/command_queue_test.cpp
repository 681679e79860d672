// The ring between the game's thread and the audio thread.
#include "audio/command_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace zelvo {
namespace {

AudioCommand numbered(int n) {
    return AudioCommand{AudioCommandKind::play, SoundId::ringBroken, 0.0f, false, n};
}

TEST(CommandQueueTest, AFullRingRefusesAndCounts) {
    auto queue = std::make_unique<CommandQueue>();
    for (std::uint32_t i = 0; i < commandQueueSize; ++i) {
        ASSERT_TRUE(pushCommand(*queue, numbered(static_cast<int>(i))));
    }
    EXPECT_FALSE(pushCommand(*queue, numbered(-1)));
    EXPECT_EQ(queue->dropped, 1u);
    AudioCommand c;
    ASSERT_TRUE(popCommand(*queue, c));
    EXPECT_EQ(c.volume, 0);
    EXPECT_TRUE(pushCommand(*queue, numbered(999)));
}

// A writer and a reader on their own threads: every command arrives once, in order.
TEST(CommandQueueTest, CommandsCrossThreadsInOrder) {
    auto queue = std::make_unique<CommandQueue>();
    constexpr int total = 200000;
    std::thread writer([&] {
        for (int i = 0; i < total;) {
            if (pushCommand(*queue, numbered(i))) {
                ++i;
            }
        }
    });
    int expected = 0;
    while (expected < total) {
        AudioCommand c;
        if (popCommand(*queue, c)) {
            ASSERT_EQ(c.volume, expected);
            ++expected;
        }
    }
    writer.join();
    AudioCommand c;
    EXPECT_FALSE(popCommand(*queue, c));
}

} // namespace
} // namespace zelvo
