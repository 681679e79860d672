#include "render/key_help_text.h"

#include "render/screen_text.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// The mesh's box in eye space: centred where the decor puts it, as wide and as tall as its list
// is scaled to.
constexpr double boxCentreX = -2.4;
constexpr double boxCentreY = 0.9;
constexpr double boxDepth = -6.0;
constexpr double boxHalfWidth = 0.5;
constexpr double boxHalfHeight = 0.397;
constexpr double headingScale = 1.3; // the heading's letters against the other lines'

constexpr TextColour ink{0.96f, 0.93f, 0.84f, 1.0f};
constexpr TextColour shade{0.0f, 0.0f, 0.0f, 0.7f};

struct ScreenPoint {
    double x, y;
};

// An eye-space point through the current projection and viewport, y downwards.
ScreenPoint project(double x, double y, double z) {
    GLdouble p[16];
    GLint view[4];
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, view);
    const double cx = p[0] * x + p[4] * y + p[8] * z + p[12];
    const double cy = p[1] * x + p[5] * y + p[9] * z + p[13];
    const double cw = p[3] * x + p[7] * y + p[11] * z + p[15];
    const double w = cw != 0.0 ? cw : 1.0;
    return {view[0] + (cx / w + 1.0) * 0.5 * view[2], view[3] - (cy / w + 1.0) * 0.5 * view[3]};
}

int widestAt(const KeyHelpText& text, int headingSize, int lineSize) {
    int widest = 0;
    for (std::size_t i = 0; i < keyHelpLineCount; ++i) {
        widest = std::max(widest, textWidth(text.line(i), i == 0 ? headingSize : lineSize));
    }
    return widest;
}

} // namespace

KeyHelpLayout keyHelpLayout(const KeyHelpText& text, int viewWidth) {
    const ScreenPoint topLeft =
        project(boxCentreX - boxHalfWidth, boxCentreY + boxHalfHeight, boxDepth);
    const ScreenPoint bottomRight =
        project(boxCentreX + boxHalfWidth, boxCentreY - boxHalfHeight, boxDepth);
    KeyHelpLayout l{};
    l.left = static_cast<int>(std::lround(topLeft.x));
    l.top = static_cast<int>(std::lround(topLeft.y));
    l.width = static_cast<int>(std::lround(bottomRight.x - topLeft.x));
    l.height = static_cast<int>(std::lround(bottomRight.y - topLeft.y));
    // The lines share the box's height as the mesh's do, so the letters are as tall as its
    // letters; a line the bound keys make longer than the box reaches out on both sides, and is
    // narrowed only where it would leave the view.
    const double unit = l.height / (headingScale + (keyHelpLineCount - 1));
    const double em = unit / (textLineHeight(100) / 100.0);
    l.lineSize = std::max(6, static_cast<int>(em));
    l.headingSize = std::max(6, static_cast<int>(em * headingScale));
    const int room =
        2 * std::max(0, std::min(l.left + l.width / 2, viewWidth - l.left - l.width / 2));
    const int widest = widestAt(text, l.headingSize, l.lineSize);
    if (widest > room && widest > 0) {
        l.lineSize = std::max(6, l.lineSize * room / widest);
        l.headingSize = std::max(6, l.headingSize * room / widest);
    }
    int top = l.top;
    for (std::size_t i = 0; i < keyHelpLineCount; ++i) {
        l.lineTop[i] = top;
        top += static_cast<int>(std::lround(unit * (i == 0 ? headingScale : 1.0)));
    }
    return l;
}

void drawKeyHelpText(const KeyHelpText& text, const ContextResources& resources) {
    if (!text.shown) {
        return;
    }
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    const KeyHelpLayout l = keyHelpLayout(text, view[2]); // under the scene's projection
    ScreenText screen(resources);
    for (std::size_t i = 0; i < keyHelpLineCount; ++i) {
        const int size = i == 0 ? l.headingSize : l.lineSize;
        const std::string_view line = text.line(i);
        const int x = l.left + (l.width - textWidth(line, size)) / 2;
        screen.draw(line, x + 1, l.lineTop[i] + 1, size, shade);
        screen.draw(line, x, l.lineTop[i], size, ink);
    }
}

} // namespace zelvo
