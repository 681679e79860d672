// The settings file as lines of text, shared by the parser and the merging save, so both read a
// line, its key and its value the same way.
#pragma once

#include "app/settings.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zelvo {

// The number of options the file knows.
constexpr std::size_t settingsOptionCount = 31;

// One line of the file without its end, and the end itself: LF, CR LF, CR, or nothing for a
// last line with none.
struct SettingsLine {
    std::string_view text;
    std::string_view end;
};

// Splits the first line off `rest`.
SettingsLine takeLine(std::string_view& rest);

// The text after a UTF-8 byte order mark, or all of it when there is none.
std::string_view withoutByteOrderMark(std::string_view text);

enum class LineKind { skipped, option, rejected };

// What a line holds. For an option understood, its value is applied to the settings and its
// place in the line (from valueBegin, valueLength bytes) is given, so a save can replace it.
struct LineReading {
    LineKind kind = LineKind::skipped;
    SettingsOption option{};
    std::size_t valueBegin = 0;
    std::size_t valueLength = 0;
};

LineReading readLine(std::string_view line, Settings& settings);

std::string_view optionKey(SettingsOption option);

// The word the file holds for an option's value.
struct ValueWord {
    std::array<char, 64> text{};
    std::size_t length = 0;
    std::string_view view() const { return {text.data(), length}; }
};

ValueWord valueWord(SettingsOption option, const Settings& settings);

} // namespace zelvo
