/*
 * Tries random names under the temporary folder until one can be newly created, and gives up with
 * an empty path after a hundred tries.
 */
#include "scratch_folder.h"

#include <random>
#include <string>
#include <system_error>

namespace zelvo::testkit {

std::filesystem::path makeScratchFolder(const char* stem) {
    std::error_code fault;
    const std::filesystem::path base = std::filesystem::temp_directory_path(fault);
    if (fault) {
        return {};
    }
    std::random_device seed;
    std::mt19937_64 names(seed());
    for (int tries = 0; tries < 100; ++tries) {
        const std::filesystem::path folder = base / (std::string(stem) + "-" + std::to_string(names()));
        // For a folder that already exists this returns false, so a name in use leads to another
        // try and never to a shared folder.
        if (std::filesystem::create_directory(folder, fault)) {
            return folder;
        }
    }
    return {};
}

} // namespace zelvo::testkit
