// The 25 picture loads of a new rendering context, in their fixed order.
#include "assets/texture_loader.h"

#include "assets/bmp_decoder.h"
#include "assets/picture_file.h"

#include <GL/gl.h>

namespace zelvo {

namespace {

enum Table { firstFolder, secondFolder }; // texA, texB

struct LoadStep {
    const char* path;
    Table table;
    int entry;
};

// "picture/1.bmp" is read twice: the backdrop of set 1 has a texture object of its own.
const LoadStep loadSteps[] = {
    {"picture/1.bmp", firstFolder, 1},     {"picture/2.bmp", firstFolder, 2},
    {"picture/3.bmp", firstFolder, 3},     {"picture/4.bmp", firstFolder, 4},
    {"picture/5.bmp", firstFolder, 5},     {"picture/6.bmp", firstFolder, 6},
    {"picture/7.bmp", firstFolder, 7},     {"picture/8.bmp", firstFolder, 8},
    {"picture/9.bmp", firstFolder, 9},     {"picture/10.bmp", firstFolder, 10},
    {"picture/11.bmp", firstFolder, 11},   {"picture/12.bmp", firstFolder, 12},
    {"picture/1.bmp", firstFolder, 13},    {"picture1/2.bmp", secondFolder, 2},
    {"picture1/3.bmp", secondFolder, 3},   {"picture1/4.bmp", secondFolder, 4},
    {"picture1/5.bmp", secondFolder, 5},   {"picture1/6.bmp", secondFolder, 6},
    {"picture1/7.bmp", secondFolder, 7},   {"picture1/8.bmp", secondFolder, 8},
    {"picture1/9.bmp", secondFolder, 9},   {"picture1/10.bmp", secondFolder, 10},
    {"picture1/11.bmp", secondFolder, 11}, {"picture1/12.bmp", secondFolder, 12},
    {"picture1/1.bmp", secondFolder, 1},
};

TextureName& slotOf(ContextResources& textures, const LoadStep& step) {
    const auto entry = static_cast<std::size_t>(step.entry);
    return step.table == firstFolder ? textures.texA[entry] : textures.texB[entry];
}

// Rows of 3 * width bytes follow each other without fill. The unpack alignment stays 4 for the
// game's pictures (widths a multiple of 4); any other width is read byte-aligned, so OpenGL
// never reads past the end of the rows.
void uploadPixels(const RgbImage& image) {
    const bool alignedRows = (image.width * 3) % 4 == 0;
    if (!alignedRows) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.pixels.get());
    if (!alignedRows) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
}

} // namespace

RgbImagePtr loadBitmapIfPresent(const char* path, Host& host, BmpLimits limits) {
    // A missing picture is no fault: its surfaces are simply drawn untextured.
    if (!pictureFileExists(path)) {
        return nullptr;
    }
    return decodeBmp(path, host, limits);
}

BmpLimits textureLimits() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    BmpLimits limits;
    if (largest > 0 && largest < limits.maxSide) {
        limits.maxSide = largest;
    }
    return limits;
}

bool loadTextures(Host& host, ContextResources& textures) {
    bool anyTextureLoaded = false;
    const BmpLimits limits = textureLimits();
    for (const LoadStep& step : loadSteps) {
        RgbImagePtr image = loadBitmapIfPresent(step.path, host, limits);
        if (!image) {
            continue;
        }
        TextureName& slot = slotOf(textures, step);
        glGenTextures(1, &slot);
        glBindTexture(GL_TEXTURE_2D, slot);
        uploadPixels(*image);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        image->pixels.reset();
        image.reset();
        anyTextureLoaded = true;
    }
    return anyTextureLoaded;
}

} // namespace zelvo
