// One picture of all 24, as the game decodes them, for the README and for looking at the art.
#pragma once

#include <string>

namespace zelvo::art {

// Reads dir/picture/N.bmp and dir/picture1/N.bmp through the game's decoder and writes them as
// two rows of twelve tiles. False if a picture does not decode or the PNG cannot be written.
bool writeContactSheet(const std::string& dir, const std::string& pngPath);

} // namespace zelvo::art
