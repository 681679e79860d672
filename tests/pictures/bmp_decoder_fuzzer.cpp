// libFuzzer entry: any bytes at all go through the decoder; a decoded picture is read whole.
#include "assets/bmp_decoder.h"

#include <cstddef>
#include <cstdint>

// A run-length stream of a few bytes may declare a picture of the full limit; a lower cap keeps
// each input fast while every check runs the same way.
constexpr std::int64_t fuzzPixelLimit = 1 << 16;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zelvo::BmpResult result =
        zelvo::decodeBmpBytes({data, size}, {zelvo::maxBmpSide, fuzzPixelLimit});
    if ((result.error == zelvo::BmpError::none) != static_cast<bool>(result.image)) {
        __builtin_trap();
    }
    if (result.image) {
        const zelvo::RgbImage& image = *result.image;
        const std::size_t bytes = std::size_t(image.width) * std::size_t(image.height) * 3;
        volatile std::uint8_t sum = 0;
        for (std::size_t i = 0; i < bytes; i += 97) {
            sum = static_cast<std::uint8_t>(sum + image.pixels[i]);
        }
        sum = static_cast<std::uint8_t>(sum + image.pixels[bytes - 1]);
    }
    return 0;
}
