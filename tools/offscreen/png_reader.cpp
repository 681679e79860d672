/*
 * Decodes a PNG in stages: the whole file is loaded and split into header and compressed data, the
 * header is checked, and the data is inflated, unfiltered row by row and copied out as RGB. Each
 * stage relies on the one before having checked sizes, so the order must stay. The first failure
 * ends the read with false, and the picture may by then be partly filled.
 */
#include "png_reader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace zelvo {

namespace {

// Bounds the memory a header can demand: at most 8192 * 8192 * 4 bytes of pixels, plus one filter
// byte per row.
constexpr int largestSide = 8192;

// The caller must make sure that four bytes exist from at onwards.
std::uint32_t bigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

struct Chunks {
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> packed; // every IDAT joined
};

bool splitChunks(const std::vector<std::uint8_t>& file, Chunks& chunks) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) {
        return false;
    }
    std::size_t at = 8;
    // Twelve bytes are the smallest chunk: length, type and checksum of four bytes each, with no
    // data.
    while (at + 12 <= file.size()) {
        const std::size_t length = bigEndianAt(file, at);
        // The loop condition keeps this subtraction from going below zero, and comparing this way
        // avoids a sum that could overflow.
        if (length > file.size() - at - 12) {
            return false;
        }
        const std::string type(file.begin() + static_cast<long>(at + 4),
                               file.begin() + static_cast<long>(at + 8));
        const auto data = file.begin() + static_cast<long>(at + 8);
        if (type == "IHDR") {
            chunks.header.assign(data, data + static_cast<long>(length));
        } else if (type == "IDAT") {
            // The compressed stream may be cut anywhere between chunks, so the pieces are joined
            // before inflating.
            chunks.packed.insert(chunks.packed.end(), data, data + static_cast<long>(length));
        } else if (type == "IEND") {
            // Success needs both the end chunk and a 13-byte header, which lets readPng index the
            // header up to byte 12 without further checks.
            return chunks.header.size() == 13;
        }
        at += length + 12;
    }
    return false;
}

// Picks the neighbour nearest to left + up - upLeft, with ties going to left, then up. For 10, 20
// and 15 the estimate is 15, so upLeft wins.
int paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left);
    const int toUp = std::abs(p - up);
    const int toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes one row's filter in place; prior is the row above, already undone (zeros for row 0).
bool unfilterRow(int filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t bytes,
                 std::size_t pixelBytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        // The left neighbour is read from the same row after it was restored, so the bytes must be
        // handled in ascending order. Left means the same channel one pixel back, and counts as
        // zero in the first pixel.
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = prior[i];
        const int upLeft = i >= pixelBytes ? prior[i - pixelBytes] : 0;
        int predicted = 0;
        switch (filter) {
        case 0:
            break;
        case 1:
            predicted = left;
            break;
        case 2:
            predicted = up;
            break;
        case 3:
            predicted = (left + up) / 2;
            break;
        case 4:
            predicted = paeth(left, up, upLeft);
            break;
        default:
            return false;
        }
        // The sum wraps at 256 as the filters require: 200 + 100 becomes 44.
        row[i] = static_cast<std::uint8_t>(row[i] + predicted);
    }
    return true;
}

bool decodeRows(const Chunks& chunks, std::size_t channels, PngPicture& picture) {
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * channels;
    const std::size_t height = static_cast<std::size_t>(picture.height);
    // Each row carries one filter byte in front, so two RGB pixels take 7 bytes.
    std::vector<std::uint8_t> raw((rowBytes + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // rawSize goes in as the capacity and comes back as the bytes produced; a stream that yields
    // too few or too many is refused.
    if (uncompress(raw.data(), &rawSize, chunks.packed.data(),
                   static_cast<uLong>(chunks.packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        return false;
    }
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = raw.data() + y * (rowBytes + 1) + 1;
        const std::uint8_t* prior = y == 0 ? zeros.data() : row - (rowBytes + 1);
        // row points past the filter byte, which is therefore at index -1.
        if (!unfilterRow(row[-1], row, prior, rowBytes, channels)) {
            return false;
        }
        for (std::size_t x = 0; x < static_cast<std::size_t>(picture.width); ++x) {
            for (std::size_t k = 0; k < 3; ++k) {
                picture.rgb[(y * static_cast<std::size_t>(picture.width) + x) * 3 + k] =
                    row[x * channels + k];
            }
        }
    }
    return true;
}

} // namespace

bool readPng(const std::string& path, PngPicture& picture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    Chunks chunks;
    if (!splitChunks(file, chunks)) {
        return false;
    }
    const std::vector<std::uint8_t>& h = chunks.header;
    const std::uint32_t width = bigEndianAt(h, 0);
    const std::uint32_t height = bigEndianAt(h, 4);
    const int colourType = h[9];
    // In order: 8 bits per channel, colour type 2 (RGB) or 6 (RGBA), then the standard compression
    // and filter methods and no interlacing.
    const bool plain =
        h[8] == 8 && (colourType == 2 || colourType == 6) && h[10] == 0 && h[11] == 0 && h[12] == 0;
    // Checked while still unsigned, so a huge value cannot turn negative in the casts below.
    if (!plain || width == 0 || height == 0 || width > largestSide || height > largestSide) {
        return false;
    }
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    return decodeRows(chunks, colourType == 6 ? 4 : 3, picture);
}

} // namespace zelvo
