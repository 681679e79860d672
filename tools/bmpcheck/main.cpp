// Checks a picture for the game: decodes FILE exactly as the game does and prints its size, or
// the message the game would show. With OUT.png also writes the decoded picture, top row first.
#include "assets/bmp_decoder.h"
#include "assets/error_report.h"
#include "tools/offscreen/png_writer.h"

#include <cstdio>
#include <string_view>

namespace zelvo {

// The game shows this text in a box; here it goes to standard output, one message a line.
void showErrorBox(const char* caption, const char* text) {
    const std::string_view message(text);
    std::printf("%s: %s%s", caption, text, message.ends_with('\n') ? "" : "\n");
}

} // namespace zelvo

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [OUT.png]\n", argv[0]);
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "r");
    if (file == nullptr) {
        std::printf("%s: cannot be opened; the game skips it without a message\n", argv[1]);
        return 1;
    }
    std::fclose(file);
    const zelvo::RgbImagePtr image = zelvo::decodeBmp(argv[1]);
    if (!image) {
        return 1;
    }
    std::printf("%d x %d\n", image->width, image->height);
    if (argc == 3 &&
        !zelvo::writePng(argv[2], image->pixels.get(), image->width, image->height, 3, true)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
