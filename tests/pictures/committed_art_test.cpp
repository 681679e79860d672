// The pictures shipped in picture/ and picture1/ decode as the game reads them, with sizes
// OpenGL 1.1 takes and rows that meet the default unpack alignment; the backdrops join where the
// wide backdrop repeats them side by side.
#include "assets/bmp_decoder.h"
#include "error_record.h"
#include "test_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zelvo::testkit {
namespace {

bool isPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

TEST(CommittedArt, AllTwentyFourDecodeWithTextureFriendlySizes) {
    recordedErrors.clear();
    for (const char* folder : {"picture", "picture1"}) {
        for (int number = 1; number <= 12; ++number) {
            const std::string path = std::string(ZELVO_SOURCE_DIR) + "/" + folder + "/" +
                                     std::to_string(number) + ".bmp";
            const RgbImagePtr image = decodeBmp(path.c_str(), testHost);
            ASSERT_TRUE(image) << path;
            EXPECT_TRUE(isPowerOfTwo(image->width) && isPowerOfTwo(image->height)) << path;
            EXPECT_EQ(image->width % 4, 0) << path;
            EXPECT_LE(image->width * image->height, 256 * 256) << path;
        }
    }
    EXPECT_TRUE(recordedErrors.empty());
}

RgbImagePtr committedPicture(const char* folder, int number) {
    const std::string path =
        std::string(ZELVO_SOURCE_DIR) + "/" + folder + "/" + std::to_string(number) + ".bmp";
    return decodeBmp(path.c_str(), testHost);
}

// Mean change per channel from one stored row to another. The backdrops are stored turned, so a
// stored row is a column of the screen and the last row meets the first where they repeat.
double rowStep(const RgbImage& image, int a, int b) {
    long total = 0;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    const std::uint8_t* ra = image.pixels.get() + static_cast<std::size_t>(a) * rowBytes;
    const std::uint8_t* rb = image.pixels.get() + static_cast<std::size_t>(b) * rowBytes;
    for (std::size_t i = 0; i < rowBytes; ++i) {
        total += std::abs(int{ra[i]} - int{rb[i]});
    }
    return static_cast<double>(total) / static_cast<double>(rowBytes);
}

// Where the last screen column meets the first, the picture changes no more than it typically
// does between two neighbouring columns inside it: the seam does not show.
TEST(CommittedArt, BackdropsJoinWhereTheyRepeatAcross) {
    const std::pair<const char*, int> backdrops[] = {
        {"picture", 1}, {"picture", 9}, {"picture1", 1}, {"picture1", 9}};
    for (const auto& [folder, number] : backdrops) {
        const RgbImagePtr image = committedPicture(folder, number);
        ASSERT_TRUE(image) << folder << "/" << number;
        std::vector<double> inside;
        for (int row = 0; row + 1 < image->height; ++row) {
            inside.push_back(rowStep(*image, row, row + 1));
        }
        std::sort(inside.begin(), inside.end());
        const double typical = inside[inside.size() / 2];
        const double seam = rowStep(*image, image->height - 1, 0);
        std::printf("%s/%d.bmp: step at the seam %.2f, typical inside %.2f\n", folder, number, seam,
                    typical);
        EXPECT_LE(seam, typical) << folder << "/" << number;
    }
}

} // namespace
} // namespace zelvo::testkit
