// The WAV header: its two size fields as a reader finds them, and a length it cannot hold.
#include "audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace zelvo::testkit {
namespace {

std::uint32_t le32At(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

TEST(WavFileTest, HeaderSizesHoldTheLengthOrTheHeaderIsRefused) {
    struct Case {
        std::uint64_t dataBytes;
        bool fits;
    };
    // 4294967295 is the largest RIFF size; it counts 36 header bytes beside the samples.
    const Case cases[] = {
        {0, true},
        {3200, true},
        {4294967259ULL, true},
        {4294967260ULL, false},
        {4294967296ULL, false},        // would wrap to 0
        {1342178ULL * 3200ULL, false}, // the replay frame after the last that fits
        {1342177ULL * 3200ULL, true},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(writeWavHeader(out, 2, 48000, c.dataBytes), c.fits) << c.dataBytes;
        const std::string bytes = out.str();
        if (!c.fits) {
            EXPECT_TRUE(bytes.empty()) << c.dataBytes;
            continue;
        }
        ASSERT_EQ(bytes.size(), 44u);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(le32At(bytes, 4), c.dataBytes + 36) << c.dataBytes;
        EXPECT_EQ(bytes.substr(36, 4), "data");
        EXPECT_EQ(le32At(bytes, 40), c.dataBytes) << c.dataBytes;
    }
}

} // namespace
} // namespace zelvo::testkit
