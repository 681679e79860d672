#include "render/panel_lettering.h"

#include "render/screen_text.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// Each mesh's box in eye space: centred where the decor puts it, as wide and as tall as its
// list is scaled to.
struct MeshBox {
    double centreX, centreY, depth;
    double halfWidth, halfHeight;
    double headingScale; // the first line's letters against the others'
    bool leftAligned;    // else centred
    double emsPerLine;   // from one line to the next; 0: the lettering's own line height
};

// In LetteredPanel's order. The new-game text spaces its lines wide, one and a half ems apart.
constexpr MeshBox meshBoxes[] = {
    {-2.4, 0.9, -6.0, 0.5, 0.397, 1.3, false, 0.0},
    {2.5, 0.8, -6.5, 0.55, 0.144, 1.0, false, 0.0},
    {0.0, 0.2, -4.0, 0.357, 0.338, 1.25 / 0.85, true, 1.5},
};

const MeshBox& boxOf(LetteredPanel panel) { return meshBoxes[static_cast<std::size_t>(panel)]; }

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

int widestAt(const PanelLettering& text, int headingSize, int lineSize) {
    int widest = 0;
    for (std::size_t i = 0; i < text.lineCount; ++i) {
        widest = std::max(widest, textWidth(text.line(i), i == 0 ? headingSize : lineSize));
    }
    return widest;
}

} // namespace

LetteringLayout letteringLayout(LetteredPanel panel, const PanelLettering& text, int viewWidth) {
    const MeshBox& box = boxOf(panel);
    const ScreenPoint topLeft =
        project(box.centreX - box.halfWidth, box.centreY + box.halfHeight, box.depth);
    const ScreenPoint bottomRight =
        project(box.centreX + box.halfWidth, box.centreY - box.halfHeight, box.depth);
    LetteringLayout l{};
    l.left = static_cast<int>(std::lround(topLeft.x));
    l.top = static_cast<int>(std::lround(topLeft.y));
    l.width = static_cast<int>(std::lround(bottomRight.x - topLeft.x));
    l.height = static_cast<int>(std::lround(bottomRight.y - topLeft.y));
    const std::size_t lines = std::clamp<std::size_t>(text.lineCount, 1, letteringLineCount);
    // The lines share the box's height as the mesh's do, so the letters are as tall as its
    // letters; a line the bound keys make longer than the box reaches out on both sides, and is
    // narrowed only where it would leave the view.
    const double unit = l.height / (box.headingScale + static_cast<double>(lines - 1));
    const double emsPerLine = box.emsPerLine > 0.0 ? box.emsPerLine : textLineHeight(100) / 100.0;
    const double em = unit / emsPerLine;
    l.lineSize = std::max(6, static_cast<int>(em));
    l.headingSize = std::max(6, static_cast<int>(em * box.headingScale));
    const int middle = l.left + l.width / 2;
    const int room = 2 * std::max(0, std::min(middle, viewWidth - middle));
    const int widest = widestAt(text, l.headingSize, l.lineSize);
    if (widest > room && widest > 0) {
        l.lineSize = std::max(6, l.lineSize * room / widest);
        l.headingSize = std::max(6, l.headingSize * room / widest);
    }
    int top = l.top;
    for (std::size_t i = 0; i < letteringLineCount; ++i) {
        l.lineTop[i] = top;
        top += static_cast<int>(std::lround(unit * (i == 0 ? box.headingScale : 1.0)));
    }
    return l;
}

void drawPanelLettering(LetteredPanel panel, const PanelLettering& text,
                        const ContextResources& resources) {
    if (!text.shown) {
        return;
    }
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    const LetteringLayout l = letteringLayout(panel, text, view[2]); // under the scene's projection
    ScreenText screen(resources);
    const bool left = boxOf(panel).leftAligned;
    for (std::size_t i = 0; i < std::min(text.lineCount, letteringLineCount); ++i) {
        const int size = i == 0 ? l.headingSize : l.lineSize;
        const std::string_view line = text.line(i);
        const int x = left ? l.left : l.left + (l.width - textWidth(line, size)) / 2;
        screen.draw(line, x + 1, l.lineTop[i] + 1, size, shade);
        screen.draw(line, x, l.lineTop[i], size, ink);
    }
}

} // namespace zelvo
