// Reading a picture file whole, then decoding it; the one place the decoder reports to the
// player.
#include "assets/bmp_decoder.h"

#include "assets/error_report.h"

#include <cstdio>
#include <new>

namespace zelvo {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct FileBytes {
    BmpError error = BmpError::none;
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

FileBytes readWholeFile(const char* path) {
    FileBytes result;
    result.error = BmpError::openFailed;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return result;
    }
    const long length = std::ftell(file.get());
    if (length <= 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return result; // an empty file, or one that cannot be measured (a folder, say)
    }
    if (length > maxBmpFileBytes) {
        result.error = BmpError::conversionError;
        return result;
    }
    result.size = static_cast<std::size_t>(length);
    result.data.reset(new (std::nothrow) std::uint8_t[result.size]);
    if (!result.data) {
        result.error = BmpError::outOfMemory;
        return result;
    }
    if (std::fread(result.data.get(), 1, result.size, file.get()) != result.size) {
        return result;
    }
    result.error = BmpError::none;
    return result;
}

} // namespace

RgbImagePtr decodeBmp(const char* path) {
    const FileBytes file = readWholeFile(path);
    BmpResult decoded;
    decoded.error = file.error;
    if (file.error == BmpError::none) {
        decoded = decodeBmpBytes({file.data.get(), file.size});
    }
    if (decoded.error != BmpError::none) {
        showErrorBox("Error", bmpErrorText(decoded.error, path).c_str());
    }
    return std::move(decoded.image);
}

} // namespace zelvo
