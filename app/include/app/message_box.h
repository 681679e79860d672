// Modal message boxes: the game's failure reports and its one Yes/No question. When no box can
// be shown at all (no display), the text goes to standard error, so no failure is silent.
#pragma once

#include <SDL.h>

namespace zelvo {

// Shows a failure report, over the game's window (or null for none) where its kind belongs
// there; where no box can be shown, writes it to standard error.
void showErrorBox(SDL_Window* gameWindow, const char* caption, const char* text);

// Asks a Yes/No question; Return answers Yes, Escape answers No. True only for Yes.
bool askYesNo(const char* caption, const char* text);

} // namespace zelvo
