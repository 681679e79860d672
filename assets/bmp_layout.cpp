// Header parsing: every size and offset the file states is checked against the file's length
// and the fixed limits, in 64-bit arithmetic, before the pixels are touched.
#include "assets/bmp_layout.h"

#include <algorithm>
#include <bit>

namespace zelvo {

namespace {

constexpr std::size_t fileHeaderBytes = 14;
constexpr std::uint32_t coreHeaderBytes = 12; // the old OS/2 header: 16-bit sizes, 3-byte palette
constexpr std::uint32_t infoHeaderBytes = 40;
constexpr std::uint32_t v4HeaderBytes = 108; // adds the masks, colour space and gamma
constexpr std::uint32_t v5HeaderBytes = 124; // adds the colour profile

constexpr std::uint32_t compressionRgb = 0;
constexpr std::uint32_t compressionRle8 = 1;
constexpr std::uint32_t compressionRle4 = 2;
constexpr std::uint32_t compressionBitFields = 3;

// What the bitmap header itself says, before it is checked.
struct RawHeader {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = compressionRgb;
    std::uint32_t coloursUsed = 0;
};

bool isKnownHeaderSize(std::uint32_t size) {
    return size == coreHeaderBytes || size == infoHeaderBytes || size == v4HeaderBytes ||
           size == v5HeaderBytes;
}

RawHeader readRawHeader(std::span<const std::uint8_t> bytes, std::uint32_t size) {
    const std::size_t at = fileHeaderBytes;
    RawHeader raw;
    raw.size = size;
    if (size == coreHeaderBytes) {
        raw.width = readU16(bytes, at + 4);
        raw.height = readU16(bytes, at + 6);
        raw.bitsPerPixel = static_cast<int>(readU16(bytes, at + 10));
        return raw;
    }
    raw.width = static_cast<std::int32_t>(readU32(bytes, at + 4));
    raw.height = static_cast<std::int32_t>(readU32(bytes, at + 8));
    raw.bitsPerPixel = static_cast<int>(readU16(bytes, at + 14));
    raw.compression = readU32(bytes, at + 16);
    raw.coloursUsed = readU32(bytes, at + 32);
    return raw;
}

// Which codings each compression allows, by bit count.
bool pickCoding(const RawHeader& raw, PixelCoding& coding) {
    const int bpp = raw.bitsPerPixel;
    switch (raw.compression) {
    case compressionRgb:
        if (bpp == 1 || bpp == 4 || bpp == 8) {
            coding = PixelCoding::indexed;
        } else if (bpp == 24) {
            coding = PixelCoding::bgr24;
        } else if (bpp == 16 || bpp == 32) {
            coding = PixelCoding::bitFields; // with the default masks
        } else {
            return false;
        }
        return true;
    case compressionRle8:
        coding = PixelCoding::rle8;
        return bpp == 8;
    case compressionRle4:
        coding = PixelCoding::rle4;
        return bpp == 4;
    case compressionBitFields:
        coding = PixelCoding::bitFields;
        return bpp == 16 || bpp == 32;
    default:
        return false;
    }
}

bool checkDimensions(const RawHeader& raw, const BmpLimits& limits, BmpLayout& layout) {
    std::int64_t height = raw.height;
    layout.topDown = height < 0;
    if (height < 0) {
        height = -height;
    }
    if (raw.width <= 0 || height == 0 || raw.width > limits.maxSide || height > limits.maxSide ||
        raw.width * height > limits.maxPixels) {
        return false;
    }
    layout.width = static_cast<std::int32_t>(raw.width);
    layout.height = static_cast<std::int32_t>(height);
    layout.bitsPerPixel = raw.bitsPerPixel;
    // Run-length streams are stored bottom-up only.
    return !(layout.topDown &&
             (layout.coding == PixelCoding::rle8 || layout.coding == PixelCoding::rle4));
}

bool makeChannel(std::uint32_t mask, int bitsPerPixel, ChannelMask& channel) {
    if (bitsPerPixel == 16 && (mask >> 16) != 0) {
        return false;
    }
    channel.mask = mask;
    if (mask == 0) {
        return true; // the channel is simply absent and reads as 0
    }
    channel.shift = std::countr_zero(mask);
    const std::uint32_t bits = mask >> channel.shift;
    channel.bits = std::popcount(bits);
    return (bits & (bits + 1)) == 0; // one contiguous run of bits
}

// The masks of a bit-field picture: after a 40-byte header, inside a larger one, or the
// defaults of an uncompressed 16- or 32-bit picture. Returns where the palette would start.
bool readMasks(std::span<const std::uint8_t> bytes, const RawHeader& raw, BmpLayout& layout,
               std::size_t& end) {
    end = fileHeaderBytes + raw.size;
    if (layout.coding != PixelCoding::bitFields) {
        return true;
    }
    std::array<std::uint32_t, 3> masks{0x7C00, 0x03E0, 0x001F};
    if (raw.bitsPerPixel == 32) {
        masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
    if (raw.compression == compressionBitFields) {
        const std::size_t at = fileHeaderBytes + infoHeaderBytes;
        if (raw.size == infoHeaderBytes) {
            end += 12;
        }
        if (end > bytes.size()) {
            return false;
        }
        masks = {readU32(bytes, at), readU32(bytes, at + 4), readU32(bytes, at + 8)};
    }
    for (std::size_t c = 0; c < masks.size(); ++c) {
        if (!makeChannel(masks[c], raw.bitsPerPixel, layout.channels[c])) {
            return false;
        }
    }
    return true;
}

// Copies the palette entries the pictures's indices can reach; returns where they end.
bool readPalette(std::span<const std::uint8_t> bytes, const RawHeader& raw, BmpLayout& layout,
                 std::size_t start, std::size_t& end) {
    end = start;
    if (raw.bitsPerPixel > 8) {
        return true;
    }
    const std::uint32_t reachable = std::uint32_t{1} << raw.bitsPerPixel;
    std::uint32_t count = raw.coloursUsed;
    if (count == 0 || count > reachable) {
        count = reachable;
    }
    const std::size_t entryBytes = raw.size == coreHeaderBytes ? 3 : 4;
    end = start + std::size_t{count} * entryBytes;
    if (end > bytes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = start + i * entryBytes;
        layout.palette[i * 3] = bytes[at + 2];
        layout.palette[i * 3 + 1] = bytes[at + 1];
        layout.palette[i * 3 + 2] = bytes[at];
    }
    return true;
}

bool isRunLength(const BmpLayout& layout) {
    return layout.coding == PixelCoding::rle8 || layout.coding == PixelCoding::rle4;
}

// Where the last uncompressed row ends; the last row may lack its fill bytes.
std::uint64_t rowsEnd(const BmpLayout& layout) {
    return layout.pixelOffset + bmpRowStride(layout) * std::uint64_t(layout.height - 1) +
           (std::uint64_t(layout.width) * layout.bitsPerPixel + 7) / 8;
}

// Uncompressed rows must all be in the file before anything is allocated for them. Run-length
// streams are checked as they are read.
bool rowsFitInFile(std::uint64_t fileBytes, const BmpLayout& layout) {
    return isRunLength(layout) || rowsEnd(layout) <= fileBytes;
}

BmpLimits withinDefaults(const BmpLimits& limits) {
    return {std::min(limits.maxSide, maxBmpSide), std::min(limits.maxPixels, maxBmpPixels)};
}

} // namespace

LayoutResult parseBmpLayout(std::span<const std::uint8_t> bytes, std::uint64_t fileBytes,
                            const BmpLimits& limits) {
    LayoutResult result;
    if (fileBytes == 0) {
        result.error = BmpError::openFailed;
        return result;
    }
    if (bytes.size() < fileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        result.error = BmpError::unknownFormat;
        return result;
    }
    const std::uint32_t headerSize = readU32(bytes, fileHeaderBytes);
    if (!isKnownHeaderSize(headerSize)) {
        result.error = BmpError::unknownFormat;
        return result;
    }
    result.error = BmpError::conversionError;
    if (fileHeaderBytes + headerSize > bytes.size()) {
        return result;
    }
    const RawHeader raw = readRawHeader(bytes, headerSize);
    BmpLayout& layout = result.layout;
    std::size_t masksEnd = 0;
    std::size_t paletteEnd = 0;
    if (!pickCoding(raw, layout.coding) || !checkDimensions(raw, withinDefaults(limits), layout) ||
        !readMasks(bytes, raw, layout, masksEnd) ||
        !readPalette(bytes, raw, layout, masksEnd, paletteEnd)) {
        return result;
    }
    layout.pixelOffset = readU32(bytes, 10);
    if (layout.pixelOffset < paletteEnd || layout.pixelOffset >= fileBytes ||
        !rowsFitInFile(fileBytes, layout)) {
        return result;
    }
    result.error = BmpError::none;
    return result;
}

std::uint64_t bmpBytesUsed(const BmpLayout& layout, std::uint64_t fileBytes) {
    if (!isRunLength(layout)) {
        return rowsEnd(layout);
    }
    // Two bytes per pixel (runs of one), an end-of-line per row and the end mark, doubled for
    // the odd encoder that pads; a longer stream is no picture of this size.
    const std::uint64_t longest =
        4 * (std::uint64_t(layout.width) * std::uint64_t(layout.height) + layout.height + 1);
    return std::min(fileBytes, layout.pixelOffset + longest);
}

} // namespace zelvo
