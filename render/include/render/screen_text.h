// Lettering and plain fills drawn over the finished picture, in the drawable's pixels: x to the
// right and y downwards from the top-left corner. The letters come from the glyph atlas
// (assets/textdata/glyph_atlas.h); a size the atlas holds is drawn texel for pixel, any other
// is scaled from the nearest larger size the atlas holds (or its largest one). Nothing here
// allocates.
#pragma once

#include "assets/context_resources.h"

#include <string_view>

namespace zelvo {

struct TextColour {
    float red, green, blue, alpha; // 0..1
};

// The em's height in pixels of the sizes the atlas holds, for callers that want crisp letters.
int atlasSizeAtMost(int pixelSize); // the largest held size not above it, else the smallest

// Measures, at an em of pixelSize: a line's advance in pixels, rounded to the nearest whole one.
int textWidth(std::string_view utf8, int pixelSize);
int textLineHeight(int pixelSize);
int textAscender(int pixelSize);
int textCapitalHeight(int pixelSize);

// While it lives, draws in the drawable's pixels over everything drawn before: no lighting, no
// depth test, blended by coverage. It puts every matrix and every piece of state it changed back
// as it was when it ends. Needs a current context prepared by initScene.
class ScreenText {
public:
    explicit ScreenText(const ContextResources& resources);
    ~ScreenText();
    ScreenText(const ScreenText&) = delete;
    ScreenText& operator=(const ScreenText&) = delete;

    int width() const { return viewWidth; } // of the drawable, in pixels
    int height() const { return viewHeight; }

    // A solid rectangle.
    void fill(int x, int y, int width, int height, TextColour colour);
    // One line of UTF-8 whose line box has its top-left corner at (x, y). A code point the atlas
    // lacks, or a byte that is no UTF-8, is drawn as "?". Returns the pen's x after the line.
    int draw(std::string_view utf8, int x, int y, int pixelSize, TextColour colour);

private:
    int viewWidth = 0;
    int viewHeight = 0;
    TextureName atlas = 0;
};

} // namespace zelvo
