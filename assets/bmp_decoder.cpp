/*
 * Turns a BMP held in memory into RGB pixels. The headers are parsed first, the buffer is sized
 * from the dimensions they give, and the coding picks which converter fills it. A failure at any
 * step returns its error without an image.
 */
#include "assets/bmp_decoder.h"

#include "assets/bmp_layout.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zelvo {

BmpResult decodeBmpBytes(std::span<const std::uint8_t> bytes, BmpLimits limits) {
    BmpResult result;
    // The span counts as the whole file here, so the pixel offset is checked against its length.
    const LayoutResult parsed = parseBmpLayout(bytes, bytes.size(), limits);
    if (parsed.error != BmpError::none) {
        result.error = parsed.error;
        return result;
    }
    const BmpLayout& layout = parsed.layout;
    // Both dimensions are within the limits, so this product cannot overflow.
    const std::size_t pixelBytes = std::size_t(layout.width) * std::size_t(layout.height) * 3;
    RgbImagePtr image(new (std::nothrow) RgbImage);
    if (image) {
        image->pixels.reset(new (std::nothrow) std::uint8_t[pixelBytes]);
    }
    if (!image || !image->pixels) {
        result.error = BmpError::outOfMemory;
        return result;
    }
    image->width = layout.width;
    image->height = layout.height;
    // The array comes uninitialised from new, so zeroing makes any pixel the converter leaves
    // unwritten black.
    std::memset(image->pixels.get(), 0, pixelBytes);
    const bool runLength = layout.coding == PixelCoding::rle8 || layout.coding == PixelCoding::rle4;
    result.error = runLength ? convertRunLength(bytes, layout, image->pixels.get())
                             : convertUncompressed(bytes, layout, image->pixels.get());
    // After a failed conversion the half-filled picture stays in the local pointer and is freed on
    // return.
    if (result.error == BmpError::none) {
        result.image = std::move(image);
    }
    return result;
}

std::string bmpErrorText(BmpError error, const char* path) {
    switch (error) {
    case BmpError::none:
        return {};
    case BmpError::openFailed:
        return std::string("Failed to open DIB file ") + path + ".\n";
    case BmpError::unknownFormat:
        return "Unknown DIB file format.";
    case BmpError::conversionError:
        return "Image file conversion error.";
    case BmpError::outOfMemory:
        return "Out of memory.";
    }
    return {};
}

} // namespace zelvo
