/*
 * Lays out and paints a centred plate of text rows. The plate's geometry is worked out from the
 * view size and the row count alone, so the drawing and the mouse test agree as long as both pass
 * the same three numbers. Drawing measures each text first to align it, then paints from back to
 * front, since later fills and letters cover earlier ones.
 */
#include "render/options_panel_drawing.h"

#include <algorithm>

namespace zelvo {

namespace {

constexpr TextColour plateColour{0.04f, 0.05f, 0.12f, 0.88f};
constexpr TextColour chosenColour{0.25f, 0.32f, 0.62f, 0.95f};
constexpr TextColour titleColour{1.0f, 0.85f, 0.35f, 1.0f};
constexpr TextColour labelColour{0.93f, 0.93f, 0.93f, 1.0f};
constexpr TextColour valueColour{0.55f, 0.9f, 1.0f, 1.0f};
constexpr TextColour noteColour{0.75f, 0.75f, 0.8f, 1.0f};

// Lines above the rows (the title and a gap) and below them (a gap, the note and the hint).
constexpr int linesAbove = 2;
// Half a row of gap, the note, the hint and half a row of margin at the bottom add up to three.
constexpr int linesBelow = 3;

int sizeFor(int viewHeight) { return viewHeight >= 1000 ? 28 : viewHeight >= 640 ? 20 : 14; }

} // namespace

// For a 1280 by 720 view the letters are 20 pixels, so the plate is min(1272, 680) = 680 wide and
// starts at x = 300.
PanelLayout panelLayout(int viewWidth, int viewHeight, int rows) {
    PanelLayout l{};
    l.pixelSize = sizeFor(viewHeight);
    l.rowHeight = textLineHeight(l.pixelSize) + l.pixelSize / 4;
    l.rows = rows;
    l.width = std::min(viewWidth - 8, 34 * l.pixelSize);
    l.height = std::min(viewHeight - 8, (rows + linesAbove + linesBelow) * l.rowHeight);
    l.x = (viewWidth - l.width) / 2;
    l.y = (viewHeight - l.height) / 2;
    l.rowsTop = l.y + linesAbove * l.rowHeight;
    return l;
}

int panelRowAt(const PanelLayout& layout, int x, int y) {
    // Points above the rows must be turned away before the division: it truncates towards zero, so
    // a point one pixel above would otherwise count as row 0.
    if (x < layout.x || x >= layout.x + layout.width || y < layout.rowsTop) {
        return -1;
    }
    const int row = (y - layout.rowsTop) / layout.rowHeight;
    return row < layout.rows ? row : -1;
}

void drawOptionsPanel(ScreenText& text, const PanelText& panel) {
    const int rows = static_cast<int>(panel.lines.size());
    const PanelLayout l = panelLayout(text.width(), text.height(), rows);
    const int size = l.pixelSize;
    const int margin = size;
    // Centres the line box in its row, which is a quarter of the letter size taller.
    const int inset = (l.rowHeight - textLineHeight(size)) / 2;
    text.fill(l.x, l.y, l.width, l.height, plateColour);
    text.draw(panel.title, l.x + (l.width - textWidth(panel.title, size)) / 2,
              l.y + l.rowHeight / 2, size, titleColour);
    for (int i = 0; i < rows; ++i) {
        const PanelLine& line = panel.lines[static_cast<std::size_t>(i)];
        const int top = l.rowsTop + i * l.rowHeight;
        // A chosen index outside the lines lights no row.
        if (i == panel.chosen) {
            text.fill(l.x + margin / 2, top, l.width - margin, l.rowHeight, chosenColour);
        }
        // The pen's end position places the mark right behind the label, whatever its length.
        const int end = text.draw(line.label, l.x + margin, top + inset, size, labelColour);
        if (line.later) {
            text.draw(" *", end, top + inset, size, labelColour);
        }
        text.draw(line.value, l.x + l.width - margin - textWidth(line.value, size), top + inset,
                  size, valueColour);
    }
    const int below = l.rowsTop + rows * l.rowHeight + l.rowHeight / 2;
    text.draw(panel.note, l.x + margin, below, size, noteColour);
    // Arrows at the right say the list goes on beyond the rows in sight.
    constexpr std::string_view up = "\u2191";
    constexpr std::string_view down = "\u2193";
    // Both arrows use the up arrow's width, so they start in the same column, one on the title's
    // line and one on the note's.
    const int arrowX = l.x + l.width - margin - textWidth(up, size);
    if (panel.moreAbove) {
        text.draw(up, arrowX, l.y + l.rowHeight / 2, size, noteColour);
    }
    if (panel.moreBelow) {
        text.draw(down, arrowX, below, size, noteColour);
    }
    text.draw(panel.hint, l.x + margin, below + l.rowHeight, size, noteColour);
}

} // namespace zelvo
