// The names of the temporary files a save writes, on every system: NAME.<hex digits>.tmp beside
// the file it replaces.
#pragma once

#include "file_io.h"

#include <cstdint>
#include <string_view>

namespace zelvo {

// NAME.<16 hex digits of random>.tmp; false when it does not fit.
bool formatTemporaryName(const char* name, std::uint64_t random, FilePath& out);

// NAME. then hexadecimal digits (a random number now, a process number in older versions)
// then .tmp.
bool isTemporaryOf(std::string_view entry, std::string_view name);

} // namespace zelvo
