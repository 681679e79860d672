// Makes the game's sounds: zelvo3d-soundgen FOLDER writes FOLDER/sound/*.wav.
#include "sound_set.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zelvo3d-soundgen FOLDER   (writes FOLDER/sound/*.wav)\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sound";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot make " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    return zelvo::soundgen::writeSoundSet(folder.string(), std::cerr) ? 0 : 1;
}
