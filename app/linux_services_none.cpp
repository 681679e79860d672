// Where the game runs without ALSA, PulseAudio and X11 (Windows), what it does through them is
// not needed: no sound library writes to the terminal, and the system ends the game as any
// other program.
#include "app/sound_library_messages.h"
#include "app/x11_window.h"

namespace zelvo {

void quietAlsaMessages() {}

void quietPulseAudioMessages() {}

void endGameWhenDisplayGoes(SDL_Window*) {}

void setOldStyleTitle(SDL_Window*, const char*) {}

} // namespace zelvo
