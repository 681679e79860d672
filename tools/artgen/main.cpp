// Paints the game's 24 pictures, or lays the painted ones out on one contact sheet.
#include "contact_sheet.h"
#include "pictures.h"
#include "tools/command_line/command_line.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr zelvo::cli::Usage usage{"zelvo3d-artgen", R"(Usage: zelvo3d-artgen OUT_DIR
       zelvo3d-artgen --contact-sheet DIR OUT.png

Paints the game's 24 pictures into OUT_DIR/picture/1..12.bmp and OUT_DIR/picture1/1..12.bmp,
the same bytes on every run. Run it with OUT_DIR "." from the source folder to remake the
committed pictures.

  --contact-sheet DIR OUT.png   lay the pictures of DIR/picture and DIR/picture1 out on one
                                PNG, a row for each folder
  -h, --help                    this text

Exit status: 0 done, 1 a picture could not be written, 2 bad options.
)"};

} // namespace

int main(int argc, char** argv) {
    using namespace zelvo;
    // Asked before anything else, so a request for help is answered even when the other arguments
    // are wrong.
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    // Without arguments argv[1] is null, which a string_view must not be built from; such a run
    // goes on to the count check below and is refused there.
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--contact-sheet") {
        // Four counts the program name, the option and its two values. The search for stray
        // options starts at 2, past --contact-sheet itself.
        if (argc != 4 || cli::firstOptionLike(argc, argv, 2) != nullptr) {
            return cli::refuse(usage, "--contact-sheet takes DIR and OUT.png");
        }
        return art::writeContactSheet(argv[2], argv[3]) ? 0 : 1;
    }
    // Comes before the count check, so a mistyped option is named in the message instead of being
    // reported as a wrong number of arguments.
    if (const char* option = cli::firstOptionLike(argc, argv, 1)) {
        return cli::refuse(usage, "unknown option " + std::string(option));
    }
    if (argc != 2) {
        return cli::refuse(usage, "expected one OUT_DIR");
    }
    if (!art::writeGamePictures(argv[1])) {
        std::fprintf(stderr, "zelvo3d-artgen: cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
