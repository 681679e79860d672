// Writes the run-time lettering's atlas source for assets/textdata and prints its size. The
// build runs it; see --help.
#include "tools/command_line/command_line.h"
#include "tools/glyphgen/glyph_atlas_builder.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr zelvo::cli::Usage usage{"zelvo3d-glyphgen",
                                  R"(Usage: zelvo3d-glyphgen --font FILE --out FILE.cpp

Renders the letters the game writes at run time (ASCII, Russian, a few signs) from one DejaVu
face at each of its pixel sizes with FreeType, packs them into one coverage picture and writes
it with every glyph's metrics as a C++ source defining zelvo::glyphAtlas.

  --font FILE       the TrueType face, e.g. DejaVuSans-Bold.ttf
  --out FILE        the source to write
  -h, --help        this text

Exit status: 0 done, 1 the font could not be read or the source written, 2 bad options.
)"};

} // namespace

int main(int argc, char** argv) {
    using namespace zelvo;
    // Asked before the loop below, which would refuse --help as an unknown option.
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    std::string font;
    std::string out;
    // Options come as name and value pairs, so i steps over both: with both options given argc is
    // 5 and i takes 1 and 3. A repeated option keeps its last value.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name != "--font" && name != "--out") {
            return cli::refuse(usage, "unknown option " + std::string(name));
        }
        // A name in last place has no value after it; this check keeps the read of argv[i + 1]
        // within the arguments.
        if (i + 1 == argc) {
            return cli::refuse(usage, std::string(name) + " needs a value");
        }
        (name == "--font" ? font : out) = argv[i + 1];
    }
    // An option given an empty value counts as missing too.
    if (font.empty() || out.empty()) {
        return cli::refuse(usage, "--font and --out are required");
    }
    try {
        // Writing comes last, so a failure to render or pack throws before the output file is
        // touched.
        const glyphgen::BuiltAtlas atlas = glyphgen::packAtlas(glyphgen::renderStrikes(font));
        glyphgen::writeAtlasSource(atlas, out);
        // The glyph count is per size: the code point ranges add up to 173, rendered at each of 4
        // sizes.
        std::printf("glyph atlas %d x %d, %zu sizes of %zu glyphs\n", atlas.width, atlas.height,
                    atlas.strikes.size(), glyphgen::atlasCodePoints().size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelvo3d-glyphgen: %s\n", e.what());
        return 1;
    }
}
