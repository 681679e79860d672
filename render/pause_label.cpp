/*
 * Centres a one-line label on a plate in the current viewport. The layout is worked out first,
 * from the viewport's size and the atlas's own text measures, without drawing anything. The plate
 * is then filled before the text is drawn, because both are blended with depth testing off and the
 * later one covers the earlier.
 */
#include "render/pause_label.h"

#include "render/screen_text.h"

#include <algorithm>

namespace zelvo {

std::string_view pauseLabelText(TextLanguage language) {
    return language == TextLanguage::en ? "Paused" : "Пауза";
}

PauseLabelLayout pauseLabelLayout(int width, int height, TextLanguage language) {
    PauseLabelLayout layout{};
    // The wanted size is 40 pixels at height 720, in proportion elsewhere and at least 20: height
    // 1080 asks for 60, height 300 for 16 and so gets 20. Taking a size the atlas holds keeps the
    // text unscaled and sharp.
    layout.pixelSize = atlasSizeAtMost(std::max(20, height * 40 / 720));
    // The name is qualified because the local variable hides the function.
    const int textWidth = zelvo::textWidth(pauseLabelText(language), layout.pixelSize);
    const int lineHeight = textLineHeight(layout.pixelSize);
    const int pad = layout.pixelSize / 2;
    layout.plateWidth = textWidth + 2 * pad;
    layout.plateHeight = lineHeight + pad;
    layout.plateX = (width - layout.plateWidth) / 2;
    layout.plateY = (height - layout.plateHeight) / 2;
    layout.textX = layout.plateX + pad;
    layout.textTop = layout.plateY + pad / 2;
    return layout;
}

void drawPauseLabel(const ContextResources& resources, TextLanguage language) {
    ScreenText screen(resources);
    const PauseLabelLayout layout = pauseLabelLayout(screen.width(), screen.height(), language);
    screen.fill(layout.plateX, layout.plateY, layout.plateWidth, layout.plateHeight,
                {pausePlate[0], pausePlate[1], pausePlate[2], 1.0f});
    screen.draw(pauseLabelText(language), layout.textX, layout.textTop, layout.pixelSize,
                {pauseInk[0], pauseInk[1], pauseInk[2], 1.0f});
}

} // namespace zelvo
