// How a failure reaches the player. The platform defines this one function: the window layer
// shows a modal message box, the headless runner writes to standard error, tests record it.
#pragma once

namespace zelvo {

void showErrorBox(const char* caption, const char* text);

} // namespace zelvo
