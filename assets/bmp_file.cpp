// Reading a picture file: the headers first, then only the bytes they call for; the one place
// the decoder reports to the player.
#include "assets/bmp_decoder.h"

#include "assets/bmp_layout.h"
#include "files/regular_file.h"

#include <array>
#include <new>

namespace zelvo {

namespace {

struct FileBytes {
    BmpError error = BmpError::none;
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

// The bytes of the file that the picture its headers describe can use. A header that asks for
// more than the game takes is refused before the rest of the file is read.
FileBytes readPictureBytes(const RegularFile& file, const BmpLimits& limits) {
    FileBytes result;
    std::array<std::uint8_t, bmpHeadersBytes> headers{};
    const std::size_t headerBytes = std::min<std::uint64_t>(file.size(), headers.size());
    if (!file.readAt(0, headers.data(), headerBytes)) {
        result.error = BmpError::openFailed;
        return result;
    }
    const LayoutResult parsed = parseBmpLayout({headers.data(), headerBytes}, file.size(), limits);
    result.error = parsed.error;
    if (parsed.error != BmpError::none) {
        return result;
    }
    const std::uint64_t used = bmpBytesUsed(parsed.layout, file.size());
    if (used > std::uint64_t(maxBmpReadBytes)) {
        result.error = BmpError::conversionError;
        return result;
    }
    result.size = static_cast<std::size_t>(used);
    result.data.reset(new (std::nothrow) std::uint8_t[result.size]);
    if (!result.data) {
        result.error = BmpError::outOfMemory;
    } else if (!file.readAt(0, result.data.get(), result.size)) {
        result.error = BmpError::openFailed;
    }
    return result;
}

BmpResult decodeFile(const char* path, const BmpLimits& limits) {
    BmpResult decoded;
    const RegularFile file(path);
    if (!file.isOpen() || file.size() == 0) {
        decoded.error = BmpError::openFailed;
        return decoded;
    }
    const FileBytes bytes = readPictureBytes(file, limits);
    decoded.error = bytes.error;
    if (bytes.error == BmpError::none) {
        decoded = decodeBmpBytes({bytes.data.get(), bytes.size}, limits);
    }
    return decoded;
}

} // namespace

RgbImagePtr decodeBmp(const char* path, Host& host, BmpLimits limits) {
    BmpResult decoded = decodeFile(path, limits);
    if (decoded.error != BmpError::none) {
        host.showErrorBox("Error", bmpErrorText(decoded.error, path).c_str());
    }
    return std::move(decoded.image);
}

} // namespace zelvo
