// The 25 picture loads of a new rendering context, in their fixed order.
#include "texture_loader.h"

#include "assets/bmp_decoder.h"
#include "assets/picture_file.h"

#include <GL/gl.h>

namespace zelvo {

std::array<TextureName, 14> texA{};
std::array<TextureName, 13> texB{};

namespace {

struct LoadStep {
    const char* path;
    TextureName* entry;
};

// "picture/1.bmp" is read twice: the backdrop of set 1 has a texture object of its own.
const LoadStep loadSteps[] = {
    {"picture/1.bmp", &texA[1]},    {"picture/2.bmp", &texA[2]},    {"picture/3.bmp", &texA[3]},
    {"picture/4.bmp", &texA[4]},    {"picture/5.bmp", &texA[5]},    {"picture/6.bmp", &texA[6]},
    {"picture/7.bmp", &texA[7]},    {"picture/8.bmp", &texA[8]},    {"picture/9.bmp", &texA[9]},
    {"picture/10.bmp", &texA[10]},  {"picture/11.bmp", &texA[11]},  {"picture/12.bmp", &texA[12]},
    {"picture/1.bmp", &texA[13]},   {"picture1/2.bmp", &texB[2]},   {"picture1/3.bmp", &texB[3]},
    {"picture1/4.bmp", &texB[4]},   {"picture1/5.bmp", &texB[5]},   {"picture1/6.bmp", &texB[6]},
    {"picture1/7.bmp", &texB[7]},   {"picture1/8.bmp", &texB[8]},   {"picture1/9.bmp", &texB[9]},
    {"picture1/10.bmp", &texB[10]}, {"picture1/11.bmp", &texB[11]}, {"picture1/12.bmp", &texB[12]},
    {"picture1/1.bmp", &texB[1]},
};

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

bool loadTextures(Host& host) {
    bool anyTextureLoaded = false;
    const BmpLimits limits = textureLimits();
    for (const LoadStep& step : loadSteps) {
        RgbImagePtr image = loadBitmapIfPresent(step.path, host, limits);
        if (!image) {
            continue;
        }
        glGenTextures(1, step.entry);
        glBindTexture(GL_TEXTURE_2D, *step.entry);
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
