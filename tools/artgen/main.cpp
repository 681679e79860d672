// Paints the game's 24 pictures, or lays the painted ones out on one contact sheet.
#include "contact_sheet.h"
#include "pictures.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--contact-sheet") == 0) {
        return zelvo::art::writeContactSheet(argv[2], argv[3]) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: %s OUT_DIR                   writes OUT_DIR/picture*/N.bmp\n"
                     "       %s --contact-sheet DIR OUT.png\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (!zelvo::art::writeGamePictures(argv[1])) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
