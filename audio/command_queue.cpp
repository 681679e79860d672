/*
 * Moves commands through the ring with two free-running counters; each side stores only its own
 * and reads the other's with acquire.
 */
#include "audio/command_queue.h"

namespace zelvo {

bool pushCommand(CommandQueue& queue, const AudioCommand& command) {
    const std::uint32_t w = queue.written.load(std::memory_order_relaxed);
    const std::uint32_t r = queue.read.load(std::memory_order_acquire);
    // Unsigned subtraction survives counter wrap: written 2 and read 4294967294 give 4 waiting.
    if (w - r >= commandQueueSize) {
        ++queue.dropped;
        return false;
    }
    queue.slots[w % commandQueueSize] = command;
    // Release makes the filled slot visible before the count that reveals it.
    queue.written.store(w + 1, std::memory_order_release);
    return true;
}

bool popCommand(CommandQueue& queue, AudioCommand& command) {
    const std::uint32_t r = queue.read.load(std::memory_order_relaxed);
    const std::uint32_t w = queue.written.load(std::memory_order_acquire);
    if (r == w) {
        return false;
    }
    command = queue.slots[r % commandQueueSize];
    queue.read.store(r + 1, std::memory_order_release);
    return true;
}

} // namespace zelvo
