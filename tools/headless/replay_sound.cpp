/*
 * Turns a replay's events into a WAV file, one game frame at a time. Opening checks the length,
 * loads the bank, starts the player and writes a header with a zero size. Each game frame then
 * appends one block, mixed or silent, and adds to the count of stereo frames from which closing
 * writes the final header.
 */
#include "replay_sound.h"

#include "audio/wav_file.h"

namespace zelvo {

namespace {

constexpr std::uint64_t bytesPerGameFrame = framesPerGameFrame * 2 * sizeof(std::int16_t);

} // namespace

bool openReplaySound(ReplaySound& sound, const std::string& path, const ReplayMix& mix,
                     int gameFrames, std::ostream& err) {
    sound.path = path;
    if (static_cast<std::uint64_t>(gameFrames) * bytesPerGameFrame > wavMaxDataBytes) {
        err << "the sound of " << gameFrames << " frames is longer than a WAV file holds (at most "
            << wavMaxDataBytes / bytesPerGameFrame << " frames)\n";
        return false;
    }
    loadSoundBank(soundFolder, sound.bank, err);
    startPlayer(sound.player, sound.bank, mix.effects, mix.effectsVolume, mix.music,
                mix.musicVolume);
    sound.file.open(path, std::ios::binary | std::ios::trunc);
    writeWavHeader(sound.file, 2, mixRate, 0); // sizes filled in at the end
    if (!sound.file) {
        err << "cannot write the sound " << path << "\n";
        return false;
    }
    return true;
}

void mixReplayFrame(ReplaySound& sound, const PlayEvents& events) {
    mixGameFrame(sound.player, sound.filter, events, sound.mix.data());
    toPcm16(sound.mix.data(), sound.pcm.data(), static_cast<int>(sound.pcm.size()));
    writeWavSamples(sound.file, sound.pcm);
    sound.frames += framesPerGameFrame;
}

void silentReplayFrame(ReplaySound& sound) {
    sound.pcm.fill(0);
    writeWavSamples(sound.file, sound.pcm);
    sound.frames += framesPerGameFrame;
}

bool closeReplaySound(ReplaySound& sound, std::ostream& err) {
    // The final header must land on the placeholder, so writing goes back to byte 0. A stereo
    // frame is 4 bytes, so one game frame of 800 counts 3200.
    sound.file.seekp(0);
    const bool fits =
        writeWavHeader(sound.file, 2, mixRate, static_cast<std::uint64_t>(sound.frames) * 4);
    // Closing flushes what is still buffered and marks a failure on the stream, so the test comes
    // after it.
    sound.file.close();
    if (!fits || !sound.file) {
        err << "cannot write the sound " << sound.path << "\n";
        return false;
    }
    return true;
}

} // namespace zelvo
