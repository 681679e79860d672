// Every accepted format decodes to the right rows; every malformed kind fails with its message.
#include "decoder_cases.h"
#include "error_record.h"
#include "test_host.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace zelvo::testkit {
namespace {

class AcceptedFormat : public testing::TestWithParam<AcceptedCase> {};

// The two ASSERT checks come first because the lines after them dereference the image.
TEST_P(AcceptedFormat, DecodesToRgbRowsBottomFirst) {
    const AcceptedCase& c = GetParam();
    const BmpResult result = decodeBmpBytes(c.file);
    ASSERT_EQ(result.error, BmpError::none);
    ASSERT_TRUE(result.image);
    EXPECT_EQ(result.image->width, c.width);
    EXPECT_EQ(result.image->height, c.height);
    // Decoded rows are compared without fill bytes: 3 by 2 pixels make 18 bytes, not the 24 of a
    // padded 24-bit file.
    const Bytes rows(result.image->pixels.get(),
                     result.image->pixels.get() + std::size_t(c.width) * c.height * 3);
    EXPECT_EQ(rows, c.rgbBottomFirst);
}

class MalformedFile : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedFile, FailsWithItsErrorAndYieldsNothing) {
    const BmpResult result = decodeBmpBytes(GetParam().file);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_FALSE(result.image);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "bgr24
// bottom-up" becomes bgr24_bottom_up. Names must also stay unique after this, so two cases may not
// differ in punctuation alone. The cast matters because isalnum is undefined for negative char
// values.
std::string caseName(const std::string& name) {
    std::string id;
    for (const char ch : name) {
        id += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return id;
}

INSTANTIATE_TEST_SUITE_P(Decoder, AcceptedFormat, testing::ValuesIn(acceptedCases()),
                         [](const auto& info) { return caseName(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Decoder, MalformedFile, testing::ValuesIn(malformedCases()),
                         [](const auto& info) { return caseName(info.param.name); });

// The messages as the player reads them, one box per failed file, from files on disk.
TEST(DecoderMessages, OneBoxPerFailureWithTheGamesTexts) {
    const auto dir = std::filesystem::temp_directory_path() / "zelvo-decoder-messages";
    std::filesystem::create_directories(dir);
    const auto write = [&](const char* name, const Bytes& bytes) {
        const std::string path = (dir / name).string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        return path;
    };
    // Relies on the first accepted case being the plain 24-bit bottom-up file.
    const Bytes good = acceptedCases()[0].file;
    Bytes v3Header = good;
    // Changes the low byte of the header size from 40 to 56 and leaves the rest of the file as it
    // was.
    v3Header[14] = 56;
    // Drops the last row's 3 fill bytes and two of its pixels.
    const Bytes cut(good.begin(), good.end() - 9);
    // The first name holds %s and %n, so the expected text matches only if the path is never
    // treated as a printf format.
    const struct {
        const char* name;
        Bytes bytes;
        std::string text; // {path} stands for the file's path
    } cases[] = {
        {"empty %s%n.bmp", {}, "Failed to open DIB file {path}.\n"},
        {"v3.bmp", v3Header, "Unknown DIB file format."},
        {"cut.bmp", cut, "Image file conversion error."},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.name, c.bytes);
        // The record is shared between cases; clearing it makes the count below cover this decode
        // alone.
        recordedErrors.clear();
        EXPECT_FALSE(decodeBmp(path.c_str(), testHost)) << c.name;
        std::string expected = c.text;
        if (const auto at = expected.find("{path}"); at != std::string::npos) {
            expected.replace(at, 6, path);
        }
        ASSERT_EQ(recordedErrors.size(), 1u) << c.name;
        EXPECT_EQ(recordedErrors[0].caption, "Error");
        EXPECT_EQ(recordedErrors[0].text, expected);
    }
    recordedErrors.clear();
    // The counterpart to the failures: an intact file written the same way must decode and leave
    // no message.
    EXPECT_TRUE(decodeBmp(write("good.bmp", good).c_str(), testHost));
    EXPECT_TRUE(recordedErrors.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zelvo::testkit
