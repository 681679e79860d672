// The paused game's label, "Paused" (in Russian "Пауза"), large in the middle of the still
// picture on a plate of its own.
#pragma once

#include "render/render_options.h"

#include "assets/context_resources.h"

#include <string_view>

namespace zelvo {

struct PauseLabelLayout {
    int pixelSize; // a size the atlas holds
    int plateX, plateY, plateWidth, plateHeight;
    int textX, textTop; // the line box's top-left corner
};

std::string_view pauseLabelText(TextLanguage language);

PauseLabelLayout pauseLabelLayout(int width, int height, TextLanguage language);

void drawPauseLabel(const ContextResources& resources, TextLanguage language);

constexpr float pauseInk[3] = {1.0f, 1.0f, 1.0f};
constexpr float pausePlate[3] = {0.08f, 0.06f, 0.2f};

} // namespace zelvo
