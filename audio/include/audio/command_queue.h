// How the game's thread talks to the audio thread: a fixed ring of small commands with one
// writer and one reader, no lock. A full ring drops the newest command (a lost sound, never a
// late frame).
#pragma once

#include "audio/sound_names.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace zelvo {

enum class AudioCommandKind : std::uint8_t { play, effects, music };

struct AudioCommand {
    AudioCommandKind kind = AudioCommandKind::play;
    SoundId sound = SoundId::singleLanded; // play
    float pan = 0.0f;                      // play
    bool on = false;                       // effects, music
    int volume = 0;                        // effects, music
};

constexpr std::uint32_t commandQueueSize = 128; // a power of two

struct CommandQueue {
    std::array<AudioCommand, commandQueueSize> slots{};
    std::atomic<std::uint32_t> written{0}; // advanced by the writer only
    std::atomic<std::uint32_t> read{0};    // advanced by the reader only
    std::uint32_t dropped = 0;             // the writer's count of commands that found it full
};

// The game's thread. False when the ring is full.
bool pushCommand(CommandQueue& queue, const AudioCommand& command);

// The audio thread. False when nothing is waiting.
bool popCommand(CommandQueue& queue, AudioCommand& command);

} // namespace zelvo
