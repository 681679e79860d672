// Checks a picture for the game: decodes FILE exactly as the game does and prints its size, or
// the message the game would show. With OUT.png also writes the decoded picture, top row first.
#include "assets/texture_loader.h"
#include "tools/command_line/command_line.h"
#include "tools/offscreen/png_writer.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The game shows its messages in a box; here they go to standard output, one a line.
class CheckHost final : public zelvo::Host {
public:
    bool spoke = false;

    zelvo::PointerPosition pointerPosition() override { return {0, 0}; }
    void showErrorBox(const char* caption, const char* text) override {
        const std::string_view message(text);
        std::printf("%s: %s%s", caption, text, message.ends_with('\n') ? "" : "\n");
        spoke = true;
    }
};

constexpr zelvo::cli::Usage usage{"zelvo3d-bmpcheck", R"(Usage: zelvo3d-bmpcheck FILE [OUT.png]

Decodes the BMP file FILE exactly as the game does and prints its width and height, or the
message the game would show for it. With OUT.png, also writes what it decoded as a PNG.

  -h, --help   this text

Exit status: 0 the game can use the picture, 1 it cannot (or OUT.png could not be written),
2 bad options.
)"};

} // namespace

int main(int argc, char** argv) {
    using namespace zelvo;
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    if (const char* option = cli::firstOptionLike(argc, argv, 1)) {
        return cli::refuse(usage, "unknown option " + std::string(option));
    }
    if (argc < 2 || argc > 3) {
        return cli::refuse(usage, "expected FILE and at most one OUT.png");
    }
    // The game's own loading, so a named pipe, a folder or a device is skipped as the game skips
    // it, without waiting on it.
    CheckHost host;
    const RgbImagePtr image = loadBitmapIfPresent(argv[1], host);
    if (!image) {
        if (!host.spoke) {
            std::printf("%s: no regular file that can be opened; the game skips it without a "
                        "message\n",
                        argv[1]);
        }
        return 1;
    }
    std::printf("%d x %d\n", image->width, image->height);
    if (argc == 3 &&
        !writePng(argv[2], image->pixels.get(), image->width, image->height, 3, true)) {
        std::fprintf(stderr, "zelvo3d-bmpcheck: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
