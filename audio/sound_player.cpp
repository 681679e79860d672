/*
 * Turns commands into changes of a mixer's state, then mixes a block of samples from it.
 * startPlayer comes first, since playing a sound reads the bank it sets; the bank and loop are
 * held by pointer and must outlive their use. Commands come from a queue or from one game frame's
 * events, and both kinds are applied before the block is mixed.
 */
#include "audio/sound_player.h"

namespace zelvo {

void startPlayer(SoundPlayer& player, const SoundBank& bank, bool effects, int effectsVolume,
                 bool music, int musicVolume) {
    player = SoundPlayer{};
    player.bank = &bank;
    player.loop = &bank.clip(SoundId::ambientLoop);
    setEffects(player.mixer, effects, effectsVolume);
    setMusic(player.mixer, player.loop, music, musicVolume);
    // Start at the set levels rather than fading in from silence.
    player.mixer.effects.current = player.mixer.effects.target;
    player.mixer.music.current = player.mixer.music.target;
}

void takeLoop(SoundPlayer& player, const SoundClip& loop) {
    player.loop = &loop;
    // The mixer holds its own pointer to the loop, apart from the one that later music commands
    // pass to setMusic, so both must change together.
    player.mixer.loop = &loop;
    player.mixer.loopPosition = 0;
    // Only the current level drops to zero; the target stays, so the new loop fades in.
    player.mixer.music.current = 0.0f;
}

void applyCommand(SoundPlayer& player, const AudioCommand& command) {
    switch (command.kind) {
    case AudioCommandKind::play:
        // Tests the target, not the current level, so with a target of zero no new voice starts
        // even if the level has yet to fall.
        if (player.mixer.effects.target > 0.0f) {
            startVoice(player.mixer, player.bank->clip(command.sound), command.pan);
        }
        break;
    case AudioCommandKind::effects:
        setEffects(player.mixer, command.on, command.volume);
        break;
    case AudioCommandKind::music:
        setMusic(player.mixer, player.loop, command.on, command.volume);
        break;
    }
}

void drainAndMix(SoundPlayer& player, CommandQueue& queue, float* out, int frames) {
    AudioCommand command;
    while (popCommand(queue, command)) {
        applyCommand(player, command);
    }
    mixFrames(player.mixer, out, frames);
}

void mixGameFrame(SoundPlayer& player, CueFilter& filter, const PlayEvents& events, float* out) {
    std::array<SoundCue, playEventCapacity> cues{};
    const int n = cuesForFrame(events, filter, cues);
    for (int i = 0; i < n; ++i) {
        const SoundCue& cue = cues[static_cast<std::size_t>(i)];
        // The last two values only fill the on and volume fields, which a play command does not
        // read.
        applyCommand(player, AudioCommand{AudioCommandKind::play, cue.sound, cue.pan, true, 0});
    }
    mixFrames(player.mixer, out, framesPerGameFrame);
}

} // namespace zelvo
