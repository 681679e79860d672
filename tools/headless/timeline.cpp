/*
 * Reads a script of timed input into a list of events sorted by frame. readTimelineFile checks and
 * loads the file, parseTimeline cuts the text into lines, and parseLine strips the comment and
 * reads the frame number before parseAction reads the rest. The helpers return a fault as text,
 * with an empty string for success; each level above adds where it happened, first the line number
 * and then the path. The first fault ends the parsing.
 */
#include "timeline.h"

#include "game/key_codes.h"
#include "tools/command_line/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelvo {

namespace {

using cli::parseInt;

struct NamedKey {
    std::string_view name;
    int key;
};

constexpr std::array<NamedKey, 8> namedKeys{{
    {"LEFT", keyLeft},
    {"RIGHT", keyRight},
    {"UP", keyUp},
    {"DOWN", keyDown},
    {"PAUSE", keyPause},
    {"TAB", keyTab},
    {"ENTER", keyEnter},
    {"ESCAPE", keyEscape},
}};

// The words are views into the line, so they are good just as long as the text behind them. Any
// run of blanks separates words, and the carriage return of a Windows line end counts as blank
// too.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])) != 0) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])) == 0) {
            ++at;
        }
        // Blanks at the end of the line leave an empty stretch here, which is not a word.
        if (at > start) {
            words.push_back(line.substr(start, at - start));
        }
    }
    return words;
}

// Names in either case mean the same key; the key table holds a letter's upper-case code.
bool parseKey(std::string_view word, int& key) {
    // The casts to unsigned char matter: the character functions are undefined for the negative
    // values a plain char may hold.
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0])) != 0) {
        key = keyOf(static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
        return true;
    }
    std::string upper(word);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    for (const NamedKey& named : namedKeys) {
        if (upper == named.name) {
            key = named.key;
            return true;
        }
    }
    return false;
}

// Words from the file are quoted in messages shortened and with anything unprintable escaped,
// so a huge or binary line gives a message of one line that a terminal shows as it is.
constexpr std::size_t longestQuote = 24;
// Far beyond any replay anyone writes: a longer file is not a timeline.
constexpr std::uintmax_t largestTimelineBytes = std::uintmax_t{64} << 20;

// Quotes and backslashes are escaped as well, so the closing quote stays unmistakable: a tab
// becomes \x09 and a quote \x22. A word of 30 bytes shows its first 24, then the closing quote and
// three dots.
std::string quoted(std::string_view word) {
    std::string text = "\"";
    for (std::size_t i = 0; i < word.size() && i < longestQuote; ++i) {
        const auto ch = static_cast<unsigned char>(word[i]);
        if (ch >= 0x20 && ch < 0x7f && ch != '"' && ch != '\\') {
            text += static_cast<char>(ch);
        } else {
            constexpr char hex[] = "0123456789abcdef";
            text += "\\x";
            text += hex[ch >> 4];
            text += hex[ch & 0xf];
        }
    }
    text += word.size() > longestQuote ? "\"..." : "\"";
    return text;
}

// Fills the event from the words after the frame number; returns an empty string or the fault.
std::string parseAction(const std::vector<std::string_view>& words, TimelineEvent& event) {
    const std::string_view action = words[1];
    // parseLine has made sure of at least two words; with fewer, this unsigned subtraction would
    // wrap round.
    const std::size_t operands = words.size() - 2;
    if (action == "down" || action == "up") {
        event.action = action == "down" ? TimelineAction::KeyDown : TimelineAction::KeyUp;
        // The count is tested before words[2] is read, since the word may not be there.
        if (operands != 1) {
            return std::string(action) + " takes one key";
        }
        if (!parseKey(words[2], event.key)) {
            return "unknown key " + quoted(words[2]) +
                   " (a letter, a digit, LEFT, RIGHT, UP, DOWN, PAUSE, TAB, ENTER or ESCAPE)";
        }
        return {};
    }
    if (action == "pointer") {
        event.action = TimelineAction::Pointer;
        // The count stands first so that the two reads after it are skipped when a word is
        // missing.
        if (operands != 2 || !parseInt(words[2], event.x) || !parseInt(words[3], event.y)) {
            return "pointer takes two whole numbers, X and Y";
        }
        return {};
    }
    if (action == "click" || action == "reinit") {
        event.action = action == "click" ? TimelineAction::Click : TimelineAction::Reinit;
        return operands == 0 ? std::string() : std::string(action) + " takes nothing after it";
    }
    return "unknown event " + quoted(action) + " (down, up, pointer, click or reinit)";
}

// Returns an empty string for a good line (or one with nothing on it), else the fault.
std::string parseLine(std::string_view line, bool& hasEvent, TimelineEvent& event) {
    hasEvent = false;
    // Without a '#' the search gives npos, and the whole line is kept.
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) {
        return {};
    }
    if (!parseInt(words[0], event.frame) || event.frame < 1) {
        return "expected a frame number from 1 up, found " + quoted(words[0]);
    }
    if (words.size() < 2) {
        return "no event after the frame number";
    }
    // Set before the action is read, so it counts just when the returned fault is empty.
    hasEvent = true;
    return parseAction(words, event);
}

} // namespace

bool parseTimeline(std::string_view text, Timeline& timeline, std::string& error) {
    // Old events go first, but after a fault the list holds the good lines before the bad one,
    // unsorted, so a caller must not play it.
    timeline.clear();
    int lineNumber = 0;
    std::size_t at = 0;
    // The test includes the end of the text so that a last line without a newline is read: for "1
    // click" the end is 7, and the next start of 8 stops the loop. An empty text counts as one
    // blank line and gives an empty timeline.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        ++lineNumber;
        TimelineEvent event;
        event.line = lineNumber;
        bool hasEvent = false;
        const std::string fault = parseLine(text.substr(at, end - at), hasEvent, event);
        if (!fault.empty()) {
            error = "timeline line " + std::to_string(lineNumber) + ": " + fault;
            return false;
        }
        if (hasEvent) {
            timeline.push_back(event);
        }
        at = end + 1;
    }
    // The sort must be stable: a press and a release of one key in the same frame have to stay in
    // the order they were written.
    std::stable_sort(
        timeline.begin(), timeline.end(),
        [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    return true;
}

bool readTimelineFile(const std::string& path, Timeline& timeline, std::string& error) {
    std::error_code fault;
    if (!std::filesystem::is_regular_file(path, fault)) {
        error = "the timeline " + path + " is not a file";
        return false;
    }
    // If the size cannot be read, file_size returns the largest value of its type, so the file is
    // refused here too.
    if (std::filesystem::file_size(path, fault) > largestTimelineBytes) {
        error = "the timeline " + path + " is larger than " +
                std::to_string(largestTimelineBytes >> 20) + " MiB";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) {
        text << file.rdbuf();
    }
    // An empty file passes: copying nothing marks the text stream as failed, not the file, and the
    // result is a timeline without events.
    if (!file || file.bad()) {
        error = "cannot read the timeline " + path;
        return false;
    }
    if (!parseTimeline(text.str(), timeline, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace zelvo
