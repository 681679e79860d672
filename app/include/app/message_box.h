// Modal message boxes: the game's failure reports and its one Yes/No question. When no box can
// be shown at all (no display), the text goes to standard error, so no failure is silent.
#pragma once

#include <SDL.h>

namespace zelvo {

// The window that owns boxes shown from now on, or null for boxes without an owner.
void setMessageBoxOwner(SDL_Window* owner);

// Shows a failure report; where no box can be shown, writes it to standard error.
void showErrorBox(const char* caption, const char* text);

// Asks a Yes/No question; Return answers Yes, Escape answers No. True only for Yes.
bool askYesNo(const char* caption, const char* text);

} // namespace zelvo
