/*
 * Finds help requests and options among the words, and reads numbers from them. Nothing here ends
 * the program: printing help or refusing only returns a status, which the caller has to pass on as
 * its own.
 */
#include "command_line.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace zelvo::cli {

bool asksForHelp(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "-h" || word == "--help") {
            return true;
        }
    }
    return false;
}

int printHelp(const Usage& usage) {
    std::fputs(usage.text, stdout);
    return exitDone;
}

int refuse(const Usage& usage, const std::string& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for its usage.\n", usage.tool, message.c_str(),
                 usage.tool);
    return exitUsage;
}

bool looksLikeOption(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

const char* firstOptionLike(int argc, const char* const* argv, int first) {
    for (int i = first; i < argc; ++i) {
        if (looksLikeOption(argv[i])) {
            return argv[i];
        }
    }
    return nullptr;
}

bool parseWhole(std::string_view word, long low, long high, long& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The word 12x stops short of the end and fails. A number outside the range, such as 300 with
    // high at 255, fails too, but by then value already holds it.
    return ec == std::errc() && ptr == end && !word.empty() && value >= low && value <= high;
}

bool parseInt(std::string_view word, int& value) {
    // Parsing into a separate long is what keeps value unchanged on failure.
    long whole = 0;
    if (!parseWhole(word, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                    whole)) {
        return false;
    }
    value = static_cast<int>(whole);
    return true;
}

} // namespace zelvo::cli
