// The game's 24 pictures: which folder and number, what size, and how each is painted.
#pragma once

#include "canvas.h"

#include <span>
#include <string>

namespace zelvo::art {

struct PictureRecipe {
    const char* folder;
    int number;
    int width;
    int height;
    void (*paint)(Canvas&);
};

std::span<const PictureRecipe> gamePictures();

// Paints every picture and writes it as outDir/folder/number.bmp. False on a write failure.
bool writeGamePictures(const std::string& outDir);

} // namespace zelvo::art
