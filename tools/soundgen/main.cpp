// Makes the game's sounds: zelvo3d-soundgen FOLDER writes FOLDER/sound/.
#include "sound_set.h"
#include "tools/command_line/command_line.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

constexpr zelvo::cli::Usage usage{"zelvo3d-soundgen", R"(Usage: zelvo3d-soundgen FOLDER

Makes the game's ten sounds into FOLDER/sound/: the effects as WAV, the ambient loop as Ogg
Vorbis, the same bytes on every machine. Run it
with FOLDER "." from the source folder to remake the committed sounds.

  -h, --help   this text

Exit status: 0 done, 1 a sound could not be written, 2 bad options.
)"};

} // namespace

int main(int argc, char** argv) {
    using namespace zelvo;
    if (cli::asksForHelp(argc, argv)) {
        return cli::printHelp(usage);
    }
    // Options are looked for before the arguments are counted, so a mistyped option is named in
    // the message instead of being reported as a wrong number of folders.
    if (const char* option = cli::firstOptionLike(argc, argv, 1)) {
        return cli::refuse(usage, "unknown option " + std::string(option));
    }
    // argv[0] is the program, so one FOLDER makes argc 2.
    if (argc != 2) {
        return cli::refuse(usage, "expected one FOLDER");
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sound";
    std::error_code error;
    // Makes missing parent folders too, and a folder that already exists is no error. The
    // error_code overload reports failure through error rather than by throwing.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot make " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    return soundgen::writeSoundSet(folder.string(), std::cerr) ? 0 : 1;
}
