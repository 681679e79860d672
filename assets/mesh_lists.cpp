// Stand-in until the meshes land: compiles empty lists.
#include "mesh_lists.h"

#include <GL/gl.h>

namespace zelvo {

void compileMeshLists() {
    constexpr unsigned int lists[] = {titleTextList,  keyHelpTextList, ornamentList,
                                      targetPostList, newGameTextList, controlHintTextList};
    for (unsigned int list : lists) {
        glNewList(list, GL_COMPILE);
        glEndList();
    }
}

} // namespace zelvo
