// On a machine with no sound card, ALSA's library writes a screenful of its own lines to
// standard error ("ALSA lib confmisc.c:855:(parse_card) cannot find card '0'" and the like)
// while SDL tries it, and PulseAudio's client library writes its own ("Failed to create secure
// directory", "Failed to get the home directory") when HOME is not an absolute path or the
// config home is a file, before the game says in one line that it plays without sound. Those
// lines only alarm a player who started the game from a terminal, so the game keeps them off it.
#pragma once

namespace zelvo {

// Hands ALSA a handler that drops its messages. SDL loads the library itself when it opens
// the sound; loading it first, and keeping it for the run, makes both share the one handler.
// Nothing happens where ALSA is not installed.
void quietAlsaMessages();

// Sends PulseAudio's client messages to the system log instead of standard error, through the
// library's own PULSE_LOG_SYSLOG variable, unless the player asked for its log in one of its
// variables. It changes the environment, so it runs first thing, before any other thread.
void quietPulseAudioMessages();

} // namespace zelvo
