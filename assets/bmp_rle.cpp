// Run-length streams (RLE8 and RLE4). Every run, literal and jump is checked against the row
// and the picture before it writes, and a stream that ends early is a conversion error.
#include "assets/bmp_layout.h"

namespace zelvo {

namespace {

constexpr std::uint8_t escapeEndOfLine = 0;
constexpr std::uint8_t escapeEndOfBitmap = 1;
constexpr std::uint8_t escapeDelta = 2;

class RunLengthReader {
public:
    RunLengthReader(std::span<const std::uint8_t> bytes, const BmpLayout& layout, std::uint8_t* out)
        : bytes_(bytes), layout_(layout), out_(out), at_(layout.pixelOffset) {}

    BmpError run() {
        while (true) {
            std::uint8_t count = 0;
            std::uint8_t value = 0;
            if (!next(count) || !next(value)) {
                // A stream may stop without its end mark once it has reached the last pixel.
                return finished() ? BmpError::none : BmpError::conversionError;
            }
            bool ok = true;
            if (count > 0) {
                ok = repeat(count, value);
            } else if (value == escapeEndOfLine) {
                x_ = 0;
                ++y_;
            } else if (value == escapeEndOfBitmap) {
                return BmpError::none;
            } else if (value == escapeDelta) {
                ok = jump();
            } else {
                ok = literal(value);
            }
            if (!ok) {
                return BmpError::conversionError;
            }
        }
    }

private:
    bool rle4() const { return layout_.coding == PixelCoding::rle4; }

    bool next(std::uint8_t& byte) {
        if (at_ >= bytes_.size()) {
            return false;
        }
        byte = bytes_[at_++];
        return true;
    }

    bool finished() const {
        return y_ >= layout_.height || (y_ == layout_.height - 1 && x_ == layout_.width);
    }

    bool fits(std::int64_t count) const {
        return y_ < layout_.height && x_ + count <= layout_.width;
    }

    void put(std::uint32_t index) {
        std::uint8_t* pixel = out_ + (std::size_t(y_) * layout_.width + x_) * 3;
        const std::size_t at = std::size_t{index} * 3;
        pixel[0] = layout_.palette[at];
        pixel[1] = layout_.palette[at + 1];
        pixel[2] = layout_.palette[at + 2];
        ++x_;
    }

    // The i-th pixel drawn from one byte: RLE4 alternates its high and low nibble.
    std::uint32_t indexAt(std::uint8_t byte, int i) const {
        if (!rle4()) {
            return byte;
        }
        return (i % 2 == 0) ? byte >> 4 : byte & 0x0F;
    }

    bool repeat(int count, std::uint8_t value) {
        if (!fits(count)) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            put(indexAt(value, i));
        }
        return true;
    }

    bool jump() {
        std::uint8_t dx = 0;
        std::uint8_t dy = 0;
        if (!next(dx) || !next(dy)) {
            return false;
        }
        x_ += dx;
        y_ += dy;
        return x_ <= layout_.width && y_ <= layout_.height;
    }

    // count pixels stored as they are, padded to an even number of bytes.
    bool literal(int count) {
        if (!fits(count)) {
            return false;
        }
        const int dataBytes = rle4() ? (count + 1) / 2 : count;
        std::uint8_t byte = 0;
        for (int i = 0; i < count; ++i) {
            if ((!rle4() || i % 2 == 0) && !next(byte)) {
                return false;
            }
            put(indexAt(byte, i));
        }
        std::uint8_t fill = 0;
        return dataBytes % 2 == 0 || next(fill);
    }

    std::span<const std::uint8_t> bytes_;
    const BmpLayout& layout_;
    std::uint8_t* out_;
    std::size_t at_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};

} // namespace

BmpError convertRunLength(std::span<const std::uint8_t> bytes, const BmpLayout& layout,
                          std::uint8_t* out) {
    return RunLengthReader(bytes, layout, out).run();
}

} // namespace zelvo
