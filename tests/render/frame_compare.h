// Frames read back as the window shows them, and how far two of them differ.
#pragma once

#include "tools/offscreen/offscreen_context.h"
#include "tools/offscreen/png_reader.h"

#include <string>

namespace zelvo::testkit {

// What a channel may move by through rounding alone, of 255.
constexpr int roundingStep = 8;

// The frame as the window shows it: opaque, top row first.
PngPicture drawnPicture(const OffscreenContext& offscreen);

bool writePicture(const std::string& path, const PngPicture& picture);

struct Difference {
    long changed = 0;   // pixels with a channel moved beyond a rounding step
    long anyChange = 0; // pixels with any channel moved
    int largestStep = 0;
    int firstX = -1, firstY = -1; // the first changed pixel, top row first; -1 when none
    double changedShare() const;
    double anyChangeShare() const;
    long pixels = 0;
};

// Both pictures of one size.
Difference compare(const PngPicture& a, const PngPicture& b);

} // namespace zelvo::testkit
