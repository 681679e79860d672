#include "block_icon.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

struct Rgb {
    int r, g, b;
};

// The colours of the start view: its dusk sky, the ring blocks and the turned post.
constexpr Rgb skyTop{38, 36, 74};
constexpr Rgb skyBottom{112, 84, 132};
constexpr Rgb blockFace{214, 98, 104};
constexpr Rgb blockLight{246, 160, 158};
constexpr Rgb blockShade{140, 52, 64};
constexpr Rgb postColour{250, 236, 196};
constexpr Rgb postShade{176, 150, 110};

// Where the three rows and columns of blocks lie: a gap between them and a margin around.
struct Grid {
    int margin, cell, gap;
};

Grid gridFor(int size) {
    const int gap = std::max(1, size / 16);
    const int cell = (size - 2 * gap - 2 * std::max(1, size / 16)) / 3;
    return {(size - 3 * cell - 2 * gap) / 2, cell, gap};
}

class Canvas {
public:
    explicit Canvas(int size) : size_(size), pixels_(static_cast<std::size_t>(size * size) * 4) {}

    void put(int x, int y, Rgb c, int alpha = 255) {
        std::uint8_t* p = &pixels_[static_cast<std::size_t>(y * size_ + x) * 4];
        p[0] = static_cast<std::uint8_t>(c.r);
        p[1] = static_cast<std::uint8_t>(c.g);
        p[2] = static_cast<std::uint8_t>(c.b);
        p[3] = static_cast<std::uint8_t>(alpha);
    }
    int size() const { return size_; }
    std::vector<std::uint8_t> take() { return std::move(pixels_); }

private:
    int size_;
    std::vector<std::uint8_t> pixels_;
};

Rgb mix(Rgb a, Rgb b, double t) {
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// A rounded square of sky; the corners fade out over one pixel so they do not look jagged.
void paintSky(Canvas& canvas) {
    const int size = canvas.size();
    const double radius = size / 6.0;
    for (int y = 0; y < size; ++y) {
        const Rgb row = mix(skyTop, skyBottom, static_cast<double>(y) / (size - 1));
        for (int x = 0; x < size; ++x) {
            const double dx = std::max({radius - x - 0.5, x + 0.5 - (size - radius), 0.0});
            const double dy = std::max({radius - y - 0.5, y + 0.5 - (size - radius), 0.0});
            const double outside = std::hypot(dx, dy) - radius + 0.5;
            canvas.put(x, y, row, static_cast<int>(255 * std::clamp(1.0 - outside, 0.0, 1.0)));
        }
    }
}

// A block seen from above: a lit top and left edge, a shaded bottom and right edge.
void paintBlock(Canvas& canvas, int left, int top, int cell) {
    const int edge = std::max(1, cell / 6);
    for (int y = top; y < top + cell; ++y) {
        for (int x = left; x < left + cell; ++x) {
            const int fromLeft = x - left;
            const int fromTop = y - top;
            const int fromRight = left + cell - 1 - x;
            const int fromBottom = top + cell - 1 - y;
            Rgb c = blockFace;
            if (fromRight < edge || fromBottom < edge) {
                c = blockShade;
            } else if (fromLeft < edge || fromTop < edge) {
                c = blockLight;
            }
            canvas.put(x, y, c);
        }
    }
}

// The post in the middle cell: a round cream head, with a darker rim where there is room.
void paintPost(Canvas& canvas, int left, int top, int cell) {
    const double centre = cell / 2.0;
    const double radius = cell * 0.45;
    const double rim = cell >= 8 ? std::max(1.0, cell / 8.0) : 0.0;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            if (d <= radius) {
                canvas.put(left + x, top + y, d > radius - rim ? postShade : postColour);
            }
        }
    }
}

} // namespace

std::vector<std::uint8_t> paintBlockIcon(int size) {
    Canvas canvas(size);
    paintSky(canvas);
    const Grid grid = gridFor(size);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int left = grid.margin + column * (grid.cell + grid.gap);
            const int top = grid.margin + row * (grid.cell + grid.gap);
            if (row == 1 && column == 1) {
                paintPost(canvas, left, top, grid.cell);
            } else {
                paintBlock(canvas, left, top, grid.cell);
            }
        }
    }
    return canvas.take();
}

} // namespace zelvo
