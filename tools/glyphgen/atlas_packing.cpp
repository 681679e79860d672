// Shelf packing: the boxes, tallest first, fill rows from left to right. Two blank pixels part
// every box from the next, so a scaled glyph filtered linearly never picks up its neighbour.
#include "glyph_atlas_builder.h"

#include <algorithm>
#include <stdexcept>

namespace zelvo::glyphgen {

namespace {

constexpr int gap = 2;
constexpr int solidSide = 4;
constexpr int narrowestSide = 64;
constexpr int widestSide = 2048;

struct Box {
    RasterGlyph* glyph; // null for the solid square
    int width, height;
};

int powerOfTwoAtLeast(int value) {
    int side = narrowestSide;
    while (side < value) {
        side *= 2;
    }
    return side;
}

// Places every box in rows of the given width, a blank texel short of the right and bottom
// edges; returns the height used.
int placeBoxes(const std::vector<Box>& boxes, int width) {
    int x = 0, y = 0, rowHeight = 0;
    for (const Box& box : boxes) {
        if (x + box.width + 1 > width) {
            x = 0;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (box.glyph != nullptr) {
            box.glyph->x = x;
            box.glyph->y = y;
        }
        x += box.width + gap;
        rowHeight = std::max(rowHeight, box.height);
    }
    return y + rowHeight + 1;
}

std::vector<Box> boxesTallestFirst(std::vector<RasterStrike>& strikes) {
    std::vector<Box> boxes;
    for (RasterStrike& strike : strikes) {
        for (RasterGlyph& glyph : strike.glyphs) {
            if (glyph.width > 0 && glyph.height > 0) {
                boxes.push_back({&glyph, glyph.width, glyph.height});
            }
        }
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.height > b.height; });
    boxes.insert(boxes.begin(), Box{nullptr, solidSide, solidSide});
    return boxes;
}

// The width whose picture has the smallest area; the squarer one on a tie.
int bestWidth(const std::vector<Box>& boxes) {
    int best = 0;
    long bestArea = 0;
    int bestLongSide = 0;
    for (int width = narrowestSide; width <= widestSide; width *= 2) {
        const int height = powerOfTwoAtLeast(placeBoxes(boxes, width));
        const long area = static_cast<long>(width) * height;
        const int longSide = std::max(width, height);
        if (height <= widestSide &&
            (best == 0 || area < bestArea || (area == bestArea && longSide < bestLongSide))) {
            best = width;
            bestArea = area;
            bestLongSide = longSide;
        }
    }
    if (best == 0) {
        throw std::runtime_error("the glyphs do not fit a picture of 2048 x 2048");
    }
    return best;
}

void copyCoverage(BuiltAtlas& atlas) {
    atlas.alpha.assign(static_cast<std::size_t>(atlas.width * atlas.height), 0);
    for (int row = 0; row < solidSide; ++row) {
        std::fill_n(atlas.alpha.begin() + row * atlas.width, solidSide, 255);
    }
    for (const RasterStrike& strike : atlas.strikes) {
        for (const RasterGlyph& glyph : strike.glyphs) {
            for (int row = 0; row < glyph.height; ++row) {
                std::copy_n(glyph.coverage.begin() + row * glyph.width, glyph.width,
                            atlas.alpha.begin() + (glyph.y + row) * atlas.width + glyph.x);
            }
        }
    }
}

} // namespace

BuiltAtlas packAtlas(std::vector<RasterStrike> strikes) {
    BuiltAtlas atlas;
    atlas.strikes = std::move(strikes);
    const std::vector<Box> boxes = boxesTallestFirst(atlas.strikes);
    atlas.width = bestWidth(boxes);
    atlas.height = powerOfTwoAtLeast(placeBoxes(boxes, atlas.width));
    atlas.solidSide = solidSide;
    copyCoverage(atlas);
    return atlas;
}

} // namespace zelvo::glyphgen
