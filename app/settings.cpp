#include "app/settings.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zelvo {

namespace {

constexpr std::string_view blanks = " \t\r\v\f";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowered(a[i]) != lowered(b[i])) {
            return false;
        }
    }
    return true;
}

bool parseSwitch(std::string_view word, bool& out) {
    constexpr std::string_view onWords[] = {"on", "true", "yes", "1"};
    constexpr std::string_view offWords[] = {"off", "false", "no", "0"};
    for (std::string_view on : onWords) {
        if (sameWord(word, on)) {
            out = true;
            return true;
        }
    }
    for (std::string_view off : offWords) {
        if (sameWord(word, off)) {
            out = false;
            return true;
        }
    }
    return false;
}

// Whole decimal numbers from 0 to 100 only: no sign, no fraction, no overflow however long.
bool parseVolume(std::string_view word, int& out) {
    if (word.empty() || word.size() > 3) {
        return false;
    }
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value > maxVolume) {
        return false;
    }
    out = value;
    return true;
}

bool parseBackdrop(std::string_view word, BackdropMode& out) {
    if (sameWord(word, "classic")) {
        out = BackdropMode::classic;
        return true;
    }
    if (sameWord(word, "wide")) {
        out = BackdropMode::wide;
        return true;
    }
    return false;
}

// The two words of a two-way option, in the order of its enumerators.
using ChoiceWords = std::array<std::string_view, 2>;
constexpr ChoiceWords keyWords = {"classic", "responsive"};
constexpr ChoiceWords languageWords = {"ru", "en"};
constexpr ChoiceWords fullscreenWords = {"classic", "desktop"};

template <typename Choice>
bool parseChoice(std::string_view word, const ChoiceWords& words, Choice& out) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (sameWord(word, words[i])) {
            out = static_cast<Choice>(i);
            return true;
        }
    }
    return false;
}

template <typename Choice>
const char* choiceWord(Choice choice, const ChoiceWords& words) {
    return words[static_cast<std::size_t>(choice) % words.size()].data();
}

enum class OptionKind { onOff, volume, backdrop, keys, language, fullscreen };

struct Option {
    std::string_view key;
    OptionKind kind;
    bool Settings::*onOff;
    int Settings::*volume;
};

// Every option of the file, in the order they are written.
constexpr Option options[] = {
    {"effects", OptionKind::onOff, &Settings::effects, nullptr},
    {"effects_volume", OptionKind::volume, nullptr, &Settings::effectsVolume},
    {"music", OptionKind::onOff, &Settings::music, nullptr},
    {"music_volume", OptionKind::volume, nullptr, &Settings::musicVolume},
    {"rumble", OptionKind::onOff, &Settings::rumble, nullptr},
    {"backdrop", OptionKind::backdrop, nullptr, nullptr},
    {"guide", OptionKind::onOff, &Settings::guide, nullptr},
    {"keys", OptionKind::keys, nullptr, nullptr},
    {"counter", OptionKind::onOff, &Settings::counter, nullptr},
    {"language", OptionKind::language, nullptr, nullptr},
    {"fullscreen", OptionKind::fullscreen, nullptr, nullptr},
    {"smooth_edges", OptionKind::onOff, &Settings::smoothEdges, nullptr},
};

bool applyOption(const Option& option, std::string_view value, Settings& settings) {
    switch (option.kind) {
    case OptionKind::onOff:
        return parseSwitch(value, settings.*option.onOff);
    case OptionKind::volume:
        return parseVolume(value, settings.*option.volume);
    case OptionKind::backdrop:
        return parseBackdrop(value, settings.backdrop);
    case OptionKind::keys:
        return parseChoice(value, keyWords, settings.keys);
    case OptionKind::language:
        return parseChoice(value, languageWords, settings.language);
    case OptionKind::fullscreen:
        return parseChoice(value, fullscreenWords, settings.fullscreen);
    }
    return false;
}

bool isSkipped(std::string_view line) {
    return line.empty() || line.front() == '#' || line.front() == ';' ||
           (line.front() == '[' && line.back() == ']');
}

// True when the line is blank, a comment, a header or an option understood.
bool parseLine(std::string_view line, Settings& settings) {
    line = trimmed(line);
    if (isSkipped(line)) {
        return true;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    for (const Option& option : options) {
        if (sameWord(key, option.key)) {
            return applyOption(option, value, settings);
        }
    }
    return false;
}

const char* onOffWord(bool on) { return on ? "on" : "off"; }

const char* backdropWord(BackdropMode mode) {
    return mode == BackdropMode::wide ? "wide" : "classic";
}

} // namespace

SettingsParse parseSettings(std::string_view text) {
    SettingsParse result;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (!parseLine(line, result.settings)) {
            ++result.rejectedLines;
            if (result.firstRejectedLine == 0) {
                result.firstRejectedLine = lineNumber;
            }
        }
    }
    return result;
}

std::size_t formatSettings(const Settings& settings, std::span<char> out) {
    const int length = std::snprintf(
        out.data(), out.size(),
        "# Zelvo 3D settings. The game rewrites this file when an option changes in play.\n"
        "effects = %s\n"
        "effects_volume = %d\n"
        "music = %s\n"
        "music_volume = %d\n"
        "rumble = %s\n"
        "backdrop = %s\n"
        "guide = %s\n"
        "keys = %s\n"
        "counter = %s\n"
        "language = %s\n"
        "fullscreen = %s\n"
        "smooth_edges = %s\n",
        onOffWord(settings.effects), std::clamp(settings.effectsVolume, minVolume, maxVolume),
        onOffWord(settings.music), std::clamp(settings.musicVolume, minVolume, maxVolume),
        onOffWord(settings.rumble), backdropWord(settings.backdrop), onOffWord(settings.guide),
        choiceWord(settings.keys, keyWords), onOffWord(settings.counter),
        choiceWord(settings.language, languageWords),
        choiceWord(settings.fullscreen, fullscreenWords), onOffWord(settings.smoothEdges));
    if (length < 0 || static_cast<std::size_t>(length) >= out.size()) {
        return 0;
    }
    return static_cast<std::size_t>(length);
}

} // namespace zelvo
