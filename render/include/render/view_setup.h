// Viewport and projection for a drawable of a given size.
#pragma once

namespace zelvo {

// Sets the viewport and the 45-degree projection; a height of 0 is taken as 1. Leaves the
// model-view matrix current and set to the identity.
void resizeView(int width, int height);

} // namespace zelvo
