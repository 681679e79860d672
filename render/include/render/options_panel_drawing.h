// The options panel as it is drawn over the held picture: a dark plate in the middle of the
// view with the title, one row per option (its label on the left, its value on the right, the
// chosen row lit), a note and the keys' hint. One layout places the rows for the drawing and
// for the mouse alike.
#pragma once

#include "render/screen_text.h"

#include <span>
#include <string_view>

namespace zelvo {

struct PanelLine {
    std::string_view label;
    std::string_view value;
    bool later; // takes effect later: marked, and the note says when
};

struct PanelText {
    std::string_view title;
    std::string_view note; // what the mark means
    std::string_view hint; // which keys do what
    std::span<const PanelLine> lines;
    int chosen;
    bool moreAbove = false; // rows out of sight above the lines, marked with an arrow
    bool moreBelow = false;
};

struct PanelLayout {
    int x, y, width, height; // the plate
    int pixelSize;           // of every line, a size the atlas holds
    int rowsTop;             // the first row's top
    int rowHeight;
    int rows;
};

// Sized for the view: the letters grow with its height, the plate stays inside it.
PanelLayout panelLayout(int viewWidth, int viewHeight, int rows);

// The row under the point (the drawable's pixels, y downwards), or -1.
int panelRowAt(const PanelLayout& layout, int x, int y);

void drawOptionsPanel(ScreenText& text, const PanelText& panel);

} // namespace zelvo
