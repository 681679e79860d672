/*
 * Takes the path of a controller mapping file out of the environment and later feeds that file's
 * text to SDL from memory. takePadMappingFile has to run before SDL starts its controller
 * subsystem, which would otherwise read the variable itself. A file that exists but cannot be used
 * gives one line on the error stream, and the game goes on.
 */
#include "app/pad_mappings.h"

#include <SDL.h>

#include "file_io.h"
#include "files/regular_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace zelvo {

namespace {

constexpr const char* mappingFileVariable = "SDL_GAMECONTROLLERCONFIG_FILE";

std::string tooLarge() { return "larger than " + std::to_string(padMappingFileLimit) + " bytes"; }

// Only a regular file is read, opened without blocking, so a named pipe is refused, not waited
// on. A missing file, which SDL passed over in silence, adds nothing and says nothing.
bool readMappingFile(const std::string& path, std::string& text, std::string& why) {
    const RegularFile file(path.c_str());
    if (!file.isOpen()) {
        if (file.opening() != FileOpening::missing) {
            why = file.failure();
        }
        return false;
    }
    if (file.size() > padMappingFileLimit) {
        why = tooLarge();
        return false;
    }
    text.resize(static_cast<std::size_t>(file.size()));
    if (!file.readAt(0, reinterpret_cast<std::uint8_t*>(text.data()), text.size())) {
        why = "read error";
        return false;
    }
    return true;
}

} // namespace

std::string takePadMappingFile() {
    std::string path;
    if (const char* named = std::getenv(mappingFileVariable)) {
        // Copied before the variable is removed, since removal may invalidate the pointer from
        // getenv.
        path = named;
        removeEnvironmentVariable(mappingFileVariable);
    }
    return path;
}

void addPadMappings(const std::string& mappingFile, std::ostream& err) {
    if (mappingFile.empty()) {
        return;
    }
    std::string text;
    std::string why;
    if (readMappingFile(mappingFile, text, why)) {
        // SDL makes no memory stream of zero bytes, so an empty file ends here quietly instead of
        // being reported as an error.
        if (text.empty()) {
            return;
        }
        SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        // The 1 makes SDL close the stream itself. The stream reads text in place, so text must
        // outlive this call.
        if (memory != nullptr && SDL_GameControllerAddMappingsFromRW(memory, 1) >= 0) {
            return;
        }
        why = SDL_GetError();
    }
    if (why.empty()) {
        return;
    }
    err << "zelvo3d: controller mappings " << mappingFile << " not read: " << why << "\n";
}

} // namespace zelvo
