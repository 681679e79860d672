#include "assets/glyph_texture.h"

#include "assets/textdata/glyph_atlas.h"

#include <GL/gl.h>

namespace zelvo {

TextureName loadGlyphTexture() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (glyphAtlas.width > largest || glyphAtlas.height > largest) {
        return 0;
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    TextureName name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are a power of two wide, so the default unpack alignment of 4 reads them as they are.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, glyphAtlas.width, glyphAtlas.height, 0, GL_ALPHA,
                 GL_UNSIGNED_BYTE, glyphAtlas.alpha.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return name;
}

} // namespace zelvo
