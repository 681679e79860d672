// The 25 loads of a new context on a real offscreen Mesa context, from real folders on disk.
#include "assets/texture_loader.h"
#include "bmp_builder.h"
#include "error_record.h"
#include "scratch_folder.h"
#include "test_host.h"
#include "tools/offscreen/offscreen_context.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zelvo::testkit {
namespace {

namespace fs = std::filesystem;

// A 4 by 2 picture whose every pixel differs, so any misplaced row shows.
Bytes gradientRgb(int width, int height) {
    Bytes rgb;
    for (int i = 0; i < width * height; ++i) {
        rgb.insert(rgb.end(), {std::uint8_t(40 * i), std::uint8_t(255 - 30 * i), std::uint8_t(i)});
    }
    return rgb;
}

Bytes bgrFile(const Bytes& rgb, int width, int height) {
    BmpParts parts;
    parts.width = width;
    parts.height = height;
    parts.pixels = storeRows(rgb, width, height, RowCoding::bgr24, {}, false);
    return buildBmp(parts);
}

class TextureLoad : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openOffscreenContext(offscreen_, 32, 32));
        glEnable(GL_TEXTURE_2D);
        dir_ = makeScratchFolder("zelvo-textures");
        ASSERT_FALSE(dir_.empty());
        home_ = fs::current_path();
        fs::current_path(dir_);
        textures = ContextResources{};
        recordedErrors.clear();
    }

    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(dir_);
        closeOffscreenContext(offscreen_);
    }

    static void write(const std::string& path, const Bytes& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // The texture's level 0 as OpenGL holds it, rows packed without fill.
    static Bytes texels(TextureName name, int width, int height) {
        Bytes out(std::size_t(width) * height * 3);
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, out.data());
        return out;
    }

    OffscreenContext offscreen_;
    ContextResources textures; // what the loads fill
    fs::path dir_;
    fs::path home_;
};

TEST_F(TextureLoad, OnlyFirstPictureGivesTwoObjectsAndNothingElse) {
    const Bytes rgb = gradientRgb(4, 2);
    write("picture/1.bmp", bgrFile(rgb, 4, 2));
    EXPECT_TRUE(loadTextures(testHost, textures));
    EXPECT_NE(textures.texA[1], 0u);
    EXPECT_NE(textures.texA[13], 0u);
    EXPECT_NE(textures.texA[1], textures.texA[13]);
    EXPECT_EQ(texels(textures.texA[1], 4, 2), rgb);
    EXPECT_EQ(texels(textures.texA[13], 4, 2), rgb);
    for (int n = 2; n <= 12; ++n) {
        EXPECT_EQ(textures.texA[n], 0u) << n;
    }
    for (const TextureName name : textures.texB) {
        EXPECT_EQ(name, 0u); // folder "picture1" absent: silently empty
    }
    EXPECT_TRUE(recordedErrors.empty());
    GLint filter = 0;
    glBindTexture(GL_TEXTURE_2D, textures.texA[1]);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
}

TEST_F(TextureLoad, BothFoldersAbsentLoadsNothingSilently) {
    EXPECT_FALSE(loadTextures(testHost, textures));
    EXPECT_TRUE(recordedErrors.empty());
    EXPECT_EQ(textures.texA, decltype(textures.texA){});
    EXPECT_EQ(textures.texB, decltype(textures.texB){});
}

TEST_F(TextureLoad, EmptyFileShowsOpenFailureAndKeepsTheOldName) {
    write("picture/5.bmp", {});
    write("picture1/5.bmp", bgrFile(gradientRgb(4, 2), 4, 2));
    textures.texA[5] = 4242; // as a previous context left it
    EXPECT_TRUE(loadTextures(testHost, textures));
    ASSERT_EQ(recordedErrors.size(), 1u);
    EXPECT_EQ(recordedErrors[0].caption, "Error");
    EXPECT_EQ(recordedErrors[0].text, "Failed to open DIB file picture/5.bmp.\n");
    EXPECT_EQ(textures.texA[5], 4242u);
    EXPECT_NE(textures.texB[5], 0u);
}

// Every step reports in its turn, so the message order is the load order; picture/1.bmp twice.
TEST_F(TextureLoad, TwentyFiveStepsRunInTheirFixedOrder) {
    for (const char* folder : {"picture", "picture1"}) {
        for (int n = 1; n <= 12; ++n) {
            write(std::string(folder) + "/" + std::to_string(n) + ".bmp", {});
        }
    }
    EXPECT_FALSE(loadTextures(testHost, textures));
    std::vector<std::string> order;
    for (int n = 1; n <= 12; ++n) {
        order.push_back("picture/" + std::to_string(n) + ".bmp");
    }
    order.push_back("picture/1.bmp");
    for (int n = 2; n <= 12; ++n) {
        order.push_back("picture1/" + std::to_string(n) + ".bmp");
    }
    order.push_back("picture1/1.bmp");
    ASSERT_EQ(recordedErrors.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(recordedErrors[i].text, "Failed to open DIB file " + order[i] + ".\n") << i;
    }
    EXPECT_EQ(textures.texA, decltype(textures.texA){});
}

// Rows of 3 * width bytes meet the default alignment of 4 only when width is a multiple of 4;
// other widths must still upload row by row exactly, and leave the alignment as it was.
TEST_F(TextureLoad, OddWidthsUploadExactRows) {
    for (const int width : {1, 2, 3, 5}) {
        textures.texA.fill(0);
        const Bytes rgb = gradientRgb(width, 3);
        write("picture/2.bmp", bgrFile(rgb, width, 3));
        EXPECT_TRUE(loadTextures(testHost, textures));
        EXPECT_EQ(texels(textures.texA[2], width, 3), rgb) << width;
        GLint alignment = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(alignment, 4);
    }
}

TEST_F(TextureLoad, UndecodableFirstPictureReportsAtBothOfItsSteps) {
    Bytes v4Style = bgrFile(gradientRgb(4, 2), 4, 2);
    v4Style[14] = 64; // a header size the game does not read
    write("picture/1.bmp", v4Style);
    EXPECT_FALSE(loadTextures(testHost, textures));
    ASSERT_EQ(recordedErrors.size(), 2u);
    EXPECT_EQ(recordedErrors[0].text, "Unknown DIB file format.");
    EXPECT_EQ(recordedErrors[1].text, "Unknown DIB file format.");
}

} // namespace
} // namespace zelvo::testkit
