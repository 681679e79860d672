/*
 * Builds temporary file names and recognises them later: what formatTemporaryName writes in full,
 * isTemporaryOf accepts for the same name.
 */
#include "temporary_names.h"

#include <cstdio>

namespace zelvo {

namespace {

constexpr std::string_view temporaryEnd = ".tmp";

} // namespace

bool formatTemporaryName(const char* name, std::uint64_t random, FilePath& out) {
    const int length = std::snprintf(out.data(), out.size(), "%s.%016llx%.*s", name,
                                     static_cast<unsigned long long>(random),
                                     static_cast<int>(temporaryEnd.size()), temporaryEnd.data());
    // snprintf returns the length the full name needs without its null, so a length equal to
    // out.size() was cut.
    return length > 0 && static_cast<std::size_t>(length) < out.size();
}

bool isTemporaryOf(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name) || !entry.ends_with(temporaryEnd)) {
        return false;
    }
    entry.remove_prefix(name.size());
    entry.remove_suffix(temporaryEnd.size());
    // A dot and 1 to 32 digits pass; formatTemporaryName's 16 make 17 characters.
    if (entry.size() < 2 || entry.size() > 33 || entry.front() != '.') {
        return false;
    }
    entry.remove_prefix(1);
    return entry.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace zelvo
