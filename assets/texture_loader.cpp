// Stand-in until the picture decoder lands: loads nothing.
#include "texture_loader.h"

namespace zelvo {

std::array<TextureName, 14> texA{};
std::array<TextureName, 13> texB{};

bool loadTextures() { return false; }

} // namespace zelvo
