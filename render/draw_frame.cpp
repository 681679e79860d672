// Stand-in until the scene is drawn: clears the screen and lets the game run.
#include "draw_frame.h"

#include "game/falling_block.h"
#include "game/mouse_steering.h"

#include <GL/gl.h>

namespace zelvo {

bool drawFrame(GameState& state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    trySpawn(state);
    gravityTick(state);
    steerByMouse(state);
    return true;
}

} // namespace zelvo
