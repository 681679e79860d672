// A new empty folder under the system's temporary folder, for a test's files, on every system.
#pragma once

#include <filesystem>

namespace zelvo::testkit {

// Made fresh on each call; the caller removes it. Empty when none could be made.
std::filesystem::path makeScratchFolder(const char* stem);

} // namespace zelvo::testkit
