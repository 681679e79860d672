/*
 * Turns the offscreen RGBA buffer into an opaque top-first picture, saves such pictures as PNG and
 * measures how two of them differ. The comparison keeps raw counts, and the share methods divide
 * them by the pixel total only when asked.
 */
#include "frame_compare.h"

#include "tools/offscreen/png_writer.h"

#include <algorithm>
#include <cstdlib>

namespace zelvo::testkit {

PngPicture drawnPicture(const OffscreenContext& offscreen) {
    PngPicture picture{offscreen.width, offscreen.height, {}};
    picture.rgb.resize(static_cast<std::size_t>(offscreen.width * offscreen.height) * 3);
    for (int y = 0; y < offscreen.height; ++y) {
        for (int x = 0; x < offscreen.width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * offscreen.width + x) * 4;
            // Flips the rows and drops alpha: in a frame 720 high, source row 0 lands in row 719.
            const std::size_t to =
                (static_cast<std::size_t>(offscreen.height - 1 - y) * offscreen.width + x) * 3;
            for (std::size_t k = 0; k < 3; ++k) {
                picture.rgb[to + k] = offscreen.rgba[from + k];
            }
        }
    }
    return picture;
}

bool writePicture(const std::string& path, const PngPicture& picture) {
    return writePng(path, picture.rgb.data(), picture.width, picture.height, 3, false);
}

double Difference::changedShare() const {
    // Empty pictures give a share of 0 instead of 0 / 0.
    return pixels == 0 ? 0 : static_cast<double>(changed) / static_cast<double>(pixels);
}

double Difference::anyChangeShare() const {
    return pixels == 0 ? 0 : static_cast<double>(anyChange) / static_cast<double>(pixels);
}

Difference compare(const PngPicture& a, const PngPicture& b) {
    Difference d;
    d.pixels = static_cast<long>(a.rgb.size() / 3);
    // The length of a alone bounds the loop, so b must hold at least as many bytes.
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        int step = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            step = std::max(step, std::abs(int{a.rgb[i + k]} - int{b.rgb[i + k]}));
        }
        // The increment runs only for steps above 8, and its old value is 0 just once, which fixes
        // the first position. A step of exactly 8 counts in anyChange alone.
        if (step > roundingStep && d.changed++ == 0) {
            d.firstX = static_cast<int>(i / 3 % static_cast<std::size_t>(a.width));
            d.firstY = static_cast<int>(i / 3 / static_cast<std::size_t>(a.width));
        }
        d.anyChange += step > 0 ? 1 : 0;
        d.largestStep = std::max(d.largestStep, step);
    }
    return d;
}

} // namespace zelvo::testkit
