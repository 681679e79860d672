/*
 * Builds the whole PNG in memory and writes it in one go: rows are put in top-first order with a
 * filter byte each, compressed as one block and wrapped in checksummed chunks. The file is opened
 * only after compression has succeeded, so a failure there leaves an existing file alone.
 */
#include "png_writer.h"

#include <cstdio>
#include <vector>
#include <zlib.h>

namespace zelvo {

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The length counts the data alone, while the checksum covers type and data, hence the remembered
// offset. type must have four characters.
void putChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

bool writePng(const std::string& path, const std::uint8_t* rows, int width, int height,
              int channels, bool bottomRowFirst) {
    const std::size_t rowBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // With three rows stored bottom first, output row 0 comes from stored row 2.
        const int source = bottomRowFirst ? height - 1 - y : y;
        raw.push_back(0); // filter type none
        const std::uint8_t* row = rows + rowBytes * static_cast<std::size_t>(source);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    // The worst-case size guarantees room; compress2 then replaces it with the real size, and the
    // buffer is trimmed to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.push_back(8);                                                // bits per channel
    header.push_back(static_cast<std::uint8_t>(channels == 4 ? 6 : 2)); // RGBA or RGB
    // Standard compression, standard filtering, no interlacing.
    header.insert(header.end(), {0, 0, 0});

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closing comes first in the test so that it happens even after a short write; it also reports
    // errors from flushing buffered bytes.
    return std::fclose(out) == 0 && written;
}

} // namespace zelvo
