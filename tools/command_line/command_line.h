// What every tool does with its command line before reading its own words: -h or --help
// anywhere prints the usage and ends with 0, so such a word is never taken for a file or folder;
// a word the tool cannot use ends it with a message and exit status 2.
#pragma once

#include <string>
#include <string_view>

namespace zelvo::cli {

constexpr int exitDone = 0;
constexpr int exitUsage = 2;

struct Usage {
    const char* tool; // the program's name, for messages
    const char* text; // what --help prints
};

// True when -h or --help stands anywhere on the command line.
bool asksForHelp(int argc, const char* const* argv);

// Prints the usage on standard output; returns exitDone.
int printHelp(const Usage& usage);

// Prints "TOOL: MESSAGE" and where to find the usage on standard error; returns exitUsage.
int refuse(const Usage& usage, const std::string& message);

// A word that reads as an option: it starts with '-' and is more than "-", which often stands
// for standard output.
bool looksLikeOption(std::string_view word);

// The first word from argv[first] on that reads as an option, or nullptr.
const char* firstOptionLike(int argc, const char* const* argv, int first);

// Parses a whole word as a number in [low, high]; nothing may follow the digits.
bool parseWhole(std::string_view word, long low, long high, long& value);

// The same for any int; value is left alone when the word is not one.
bool parseInt(std::string_view word, int& value);

} // namespace zelvo::cli
