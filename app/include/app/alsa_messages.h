// On a machine with no sound card, ALSA's library writes a screenful of its own lines to
// standard error ("ALSA lib confmisc.c:855:(parse_card) cannot find card '0'" and the like)
// while SDL tries it, before the game says in one line that it plays without sound. Those
// lines only alarm a player who started the game from a terminal, so the game drops them.
#pragma once

namespace zelvo {

// Hands ALSA a handler that drops its messages. SDL loads the library itself when it opens
// the sound; loading it first, and keeping it for the run, makes both share the one handler.
// Nothing happens where ALSA is not installed.
void quietAlsaMessages();

} // namespace zelvo
