// The models drawn where the frame puts them, and on their own for inspection, so that a
// tessellation can be judged and measured without the rest of the scene.
#pragma once

#include "assets/context_resources.h"
#include "game/game_state.h"
#include "tools/offscreen/offscreen_context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo {

// The decor in eye space (title, key help, control hint, ornament at the state's spin) and the
// post on every Target of the landed layer under the camera transform, textured as with
// texture set 2. Needs a context prepared by initScene and the view set by resizeView.
void drawPlacedMeshes(const GameState& state, const ContextResources& textures);

// One list alone, centred in front of the eye and turned by yawDegrees about the vertical axis,
// at a distance that fits the list's drawn size into the view.
void drawSingleMesh(unsigned int list, float yawDegrees, const ContextResources& textures);

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // bottom row first
};

Picture capture(OffscreenContext& offscreen);

// Share of pixels in which some colour channel differs by more than threshold (0..255).
double differingShare(const Picture& a, const Picture& b, int threshold);

bool savePicture(const Picture& picture, const std::string& path);

} // namespace zelvo
