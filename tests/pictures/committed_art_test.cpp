// The pictures shipped in picture/ and picture1/ decode as the game reads them, with sizes
// OpenGL 1.1 takes and rows that meet the default unpack alignment.
#include "assets/bmp_decoder.h"
#include "error_record.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::testing {
namespace {

bool isPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

TEST(CommittedArt, AllTwentyFourDecodeWithTextureFriendlySizes) {
    recordedErrors.clear();
    for (const char* folder : {"picture", "picture1"}) {
        for (int number = 1; number <= 12; ++number) {
            const std::string path = std::string(ZELVO_SOURCE_DIR) + "/" + folder + "/" +
                                     std::to_string(number) + ".bmp";
            const RgbImagePtr image = decodeBmp(path.c_str());
            ASSERT_TRUE(image) << path;
            EXPECT_TRUE(isPowerOfTwo(image->width) && isPowerOfTwo(image->height)) << path;
            EXPECT_EQ(image->width % 4, 0) << path;
            EXPECT_LE(image->width * image->height, 256 * 256) << path;
        }
    }
    EXPECT_TRUE(recordedErrors.empty());
}

} // namespace
} // namespace zelvo::testing
