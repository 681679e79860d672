/*
 * Converts between the text of the settings file and a Settings value, driven by one table of
 * options. Reading cuts the text into lines, finds each key in the table and lets the option's
 * kind choose the parser; writing walks the same table and turns each value back into a word.
 * Refused lines are counted and leave the settings as they were, so one bad line costs only its
 * own option. The table must stay in enumerator order, because lookups by option index it
 * directly.
 */
#include "app/settings.h"

#include "settings_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

namespace zelvo {

namespace {

// Line feed is absent because takeLine has already cut the text there.
constexpr std::string_view blanks = " \t\r\v\f";

// The result is a view into the same characters, not a copy; readLine relies on this to work out
// where a value stands in its line.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    // Text of blanks alone gives a default view whose data pointer is null, so a caller must test
    // for empty before doing pointer arithmetic on it.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Handles ASCII letters only and ignores the locale, so a file reads the same on every system.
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

// When no word matches, out is not touched and the option keeps the value it had. The other
// parsers here follow the same rule.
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

// Whole decimal numbers within the option's range only: a sign only on a range that goes below
// zero, no fraction, no overflow however long.
bool parseNumber(std::string_view word, int low, int high, int& out) {
    // On a range that starts at zero or above the sign is not removed, so "-5" fails at the digit
    // test below instead of being read as 5.
    const bool negative = !word.empty() && word.front() == '-' && low < 0;
    if (negative || (!word.empty() && word.front() == '+' && low < 0)) {
        word.remove_prefix(1);
    }
    // Three digits at most keeps the value within 999, so the sum below cannot overflow. Leading
    // zeros count as digits: "007" gives 7, while "0100" is refused.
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
    value = negative ? -value : value;
    // The range is tested after the sign is put back, and out is written only once everything has
    // passed.
    if (value < low || value > high) {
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
// The position of a word is cast to the enumerator and back, so swapping two words here would swap
// the meaning of files already written.
constexpr ChoiceWords keyWords = {"classic", "responsive"};
constexpr ChoiceWords languageWords = {"ru", "en"};
constexpr ChoiceWords fullscreenWords = {"classic", "desktop"};

template <typename Choice>
bool parseChoice(std::string_view word, const ChoiceWords& words, Choice& out) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (sameWord(word, words[i])) {
            // Valid only while the enumerators are numbered 0 and 1 in the order of the words.
            out = static_cast<Choice>(i);
            return true;
        }
    }
    return false;
}

template <typename Choice>
const char* choiceWord(Choice choice, const ChoiceWords& words) {
    // The remainder keeps the index inside the two words whatever the enumerator's value.
    // Returning data() as a C string works because the words are whole string literals, which end
    // in a null character.
    return words[static_cast<std::size_t>(choice) % words.size()].data();
}

enum class OptionKind { onOff, number, backdrop, keys, language, fullscreen, binding };

// One row of the table. Kind decides which other fields count: onOff is set only for switches,
// number, low and high only for numbers, and action only for bindings. The member pointers are
// null elsewhere, so kind must be tested before one is used.
struct Option {
    SettingsOption name;
    std::string_view key;
    OptionKind kind;
    bool Settings::*onOff;
    int Settings::*number;
    int low = 0; // the range of a number
    int high = 0;
    KeyAction action = KeyAction::left; // for a binding
};

constexpr Option binding(SettingsOption name, std::string_view key, KeyAction action) {
    return {name, key, OptionKind::binding, nullptr, nullptr, 0, 0, action};
}

constexpr Option number(SettingsOption name, std::string_view key, int Settings::*field, int low,
                        int high) {
    return {name, key, OptionKind::number, nullptr, field, low, high};
}

// Every option of the file, in the order they are written.
constexpr Option options[] = {
    {SettingsOption::effects, "effects", OptionKind::onOff, &Settings::effects, nullptr},
    number(SettingsOption::effectsVolume, "effects_volume", &Settings::effectsVolume, minVolume,
           maxVolume),
    {SettingsOption::music, "music", OptionKind::onOff, &Settings::music, nullptr},
    number(SettingsOption::musicVolume, "music_volume", &Settings::musicVolume, minVolume,
           maxVolume),
    {SettingsOption::rumble, "rumble", OptionKind::onOff, &Settings::rumble, nullptr},
    {SettingsOption::backdrop, "backdrop", OptionKind::backdrop, nullptr, nullptr},
    {SettingsOption::guide, "guide", OptionKind::onOff, &Settings::guide, nullptr},
    {SettingsOption::keys, "keys", OptionKind::keys, nullptr, nullptr},
    {SettingsOption::counter, "counter", OptionKind::onOff, &Settings::counter, nullptr},
    {SettingsOption::language, "language", OptionKind::language, nullptr, nullptr},
    {SettingsOption::fullscreen, "fullscreen", OptionKind::fullscreen, nullptr, nullptr},
    {SettingsOption::smoothEdges, "smooth_edges", OptionKind::onOff, &Settings::smoothEdges,
     nullptr},
    number(SettingsOption::fallSpeed, "fall_speed", &Settings::fallSpeed, minFallSpeed,
           maxFallSpeed),
    number(SettingsOption::mouseSteps, "mouse_steps", &Settings::mouseSteps, minMouseSteps,
           maxMouseSteps),
    binding(SettingsOption::keyLeft, "key_left", KeyAction::left),
    binding(SettingsOption::keyRight, "key_right", KeyAction::right),
    binding(SettingsOption::keyUp, "key_up", KeyAction::up),
    binding(SettingsOption::keyDown, "key_down", KeyAction::down),
    binding(SettingsOption::keyTurnLeft, "key_turn_left", KeyAction::turnLeft),
    binding(SettingsOption::keyTurnRight, "key_turn_right", KeyAction::turnRight),
    binding(SettingsOption::keyTiltUp, "key_tilt_up", KeyAction::tiltUp),
    binding(SettingsOption::keyTiltDown, "key_tilt_down", KeyAction::tiltDown),
    binding(SettingsOption::keyColour, "key_colour", KeyAction::colour),
    binding(SettingsOption::keyNewGame, "key_new_game", KeyAction::newGame),
    binding(SettingsOption::keyLevel1, "key_level_1", KeyAction::level1),
    binding(SettingsOption::keyLevel2, "key_level_2", KeyAction::level2),
    binding(SettingsOption::keyLevel3, "key_level_3", KeyAction::level3),
    binding(SettingsOption::keyLevel4, "key_level_4", KeyAction::level4),
    binding(SettingsOption::keyJump, "key_jump", KeyAction::jump),
    binding(SettingsOption::keySelect, "key_select", KeyAction::select),
    binding(SettingsOption::keyBoard, "key_board", KeyAction::board),
};

// A new option needs both a row in the table and a higher settingsOptionCount, or the build stops
// here.
static_assert(std::size(options) == settingsOptionCount);

// Compares each row's name with its position. optionKey and valueWord depend on this, since they
// use the enumerator as the index without a search.
constexpr bool tableFollowsTheNames() {
    for (std::size_t i = 0; i < std::size(options); ++i) {
        if (static_cast<std::size_t>(options[i].name) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsTheNames(), "the table lists the options in SettingsOption's order");

// Checks that the rows from keyLeft on are bindings in the order of the actions. The merging save
// finds an action by subtracting keyLeft from the option, so a row out of place would make it
// compare the wrong keys.
constexpr bool bindingsFollowTheActions() {
    for (std::size_t i = 0; i < keyActionCount; ++i) {
        const Option& option = options[static_cast<std::size_t>(SettingsOption::keyLeft) + i];
        if (option.kind != OptionKind::binding || static_cast<std::size_t>(option.action) != i) {
            return false;
        }
    }
    return true;
}
static_assert(bindingsFollowTheActions(), "the bindings come last, in KeyAction's order");

// A line that binds keys takes them from every other action, so the later of two lines that
// name one key decides where it goes.
bool applyBinding(KeyAction action, std::string_view value, Settings& settings) {
    // The list is parsed into a local first, so a refused line takes no keys from any action.
    ActionKeys keys;
    if (!parseKeyList(value, keys)) {
        return false;
    }
    setActionKeys(settings.keyBindings, action, keys);
    return true;
}

// Returns false when the value is refused, with the settings unchanged.
bool applyOption(const Option& option, std::string_view value, Settings& settings) {
    switch (option.kind) {
    case OptionKind::onOff:
        return parseSwitch(value, settings.*option.onOff);
    case OptionKind::number:
        return parseNumber(value, option.low, option.high, settings.*option.number);
    case OptionKind::backdrop:
        return parseBackdrop(value, settings.backdrop);
    case OptionKind::keys:
        return parseChoice(value, keyWords, settings.keys);
    case OptionKind::language:
        return parseChoice(value, languageWords, settings.language);
    case OptionKind::fullscreen:
        return parseChoice(value, fullscreenWords, settings.fullscreen);
    case OptionKind::binding:
        return applyBinding(option.action, value, settings);
    }
    // Reached only if kind holds a value outside its enumerators.
    return false;
}

// Expects a trimmed line. The test for empty comes first because front() and back() need at least
// one character. A lone "[" is not a section heading and goes on to be refused for having no "=".
bool isSkipped(std::string_view line) {
    return line.empty() || line.front() == '#' || line.front() == ';' ||
           (line.front() == '[' && line.back() == ']');
}

const char* onOffWord(bool on) { return on ? "on" : "off"; }

const char* backdropWord(BackdropMode mode) {
    return mode == BackdropMode::wide ? "wide" : "classic";
}

// The word of the value an option holds in the settings.
const char* wordOf(const Option& option, const Settings& settings) {
    // Numbers and bindings leave the switch and give an empty word; valueWord formats those two
    // kinds itself and does not ask here.
    switch (option.kind) {
    case OptionKind::onOff:
        return onOffWord(settings.*option.onOff);
    case OptionKind::number:
        break;
    case OptionKind::backdrop:
        return backdropWord(settings.backdrop);
    case OptionKind::keys:
        return choiceWord(settings.keys, keyWords);
    case OptionKind::language:
        return choiceWord(settings.language, languageWords);
    case OptionKind::fullscreen:
        return choiceWord(settings.fullscreen, fullscreenWords);
    case OptionKind::binding:
        break;
    }
    return "";
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

SettingsLine takeLine(std::string_view& rest) {
    const std::size_t end = rest.find_first_of("\r\n");
    // The last line has no end. Emptying rest is what stops the callers' loops.
    if (end == std::string_view::npos) {
        const SettingsLine line{rest, {}};
        rest = {};
        return line;
    }
    // CR LF counts as one end, so "a\r\nb" gives the text "a", an end of two characters and the
    // rest "b". LF followed by CR counts as two ends, with an empty line between them.
    const std::size_t endLength = rest.substr(end).starts_with("\r\n") ? 2 : 1;
    const SettingsLine line{rest.substr(0, end), rest.substr(end, endLength)};
    // At least one character is removed each time, so a loop that runs until rest is empty must
    // finish.
    rest.remove_prefix(end + endLength);
    return line;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

// A value ends where a comment starts: no word the options take holds "#" or ";".
LineReading readLine(std::string_view line, Settings& settings) {
    // The trimmed copy serves only the skip test. Everything below works on the untrimmed line,
    // because valueBegin is an offset from its start.
    const std::string_view content = trimmed(line);
    if (isSkipped(content)) {
        return {};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return {LineKind::rejected};
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    std::string_view value = line.substr(equals + 1);
    // Without a comment mark find_first_of gives npos and substr keeps the whole value. In "music
    // = off ; quiet" the "=" is at 6, the cut leaves " off ", and trimming gives "off" with begin
    // 8 and length 3.
    value = trimmed(value.substr(0, value.find_first_of("#;")));
    for (const Option& option : options) {
        if (sameWord(key, option.key)) {
            if (!applyOption(option, value, settings)) {
                return {LineKind::rejected};
            }
            // An empty value may have a null data pointer, so its place is set just after the "=".
            // Only a binding can arrive here empty, since the parsers of the other kinds refuse an
            // empty word.
            const std::size_t begin =
                value.empty() ? equals + 1 : static_cast<std::size_t>(value.data() - line.data());
            return {LineKind::option, option.name, begin, value.size()};
        }
    }
    return {LineKind::rejected};
}

std::string_view optionKey(SettingsOption option) {
    return options[static_cast<std::size_t>(option)].key;
}

// Gives text that readLine can take back, so a value written by a save is understood at the next
// start.
ValueWord valueWord(SettingsOption name, const Settings& settings) {
    const Option& option = options[static_cast<std::size_t>(name)];
    ValueWord word;
    if (option.kind == OptionKind::binding) {
        const KeyListText list =
            keyListText(settings.keyBindings[static_cast<std::size_t>(option.action)]);
        // Copied without a length test, so ValueWord's text must have room for the longest key
        // list.
        std::copy_n(list.text.begin(), list.length, word.text.begin());
        word.length = list.length;
        return word;
    }
    // A number outside its range is clamped before it is written, since parseNumber would refuse
    // it when the file is read again.
    const int length =
        option.kind == OptionKind::number
            ? std::snprintf(word.text.data(), word.text.size(), "%d",
                            std::clamp(settings.*option.number, option.low, option.high))
            : std::snprintf(word.text.data(), word.text.size(), "%s", wordOf(option, settings));
    // snprintf returns the length the whole text would have had, so it is cut to what fits before
    // the terminator; an error, which is negative, gives an empty word.
    word.length = length > 0 ? std::min(static_cast<std::size_t>(length), word.text.size() - 1) : 0;
    return word;
}

// Starts from the defaults and applies the lines in order, so of two valid lines for one option
// the later wins.
SettingsParse parseSettings(std::string_view text) {
    SettingsParse result;
    text = withoutByteOrderMark(text);
    int lineNumber = 0;
    while (!text.empty()) {
        const SettingsLine line = takeLine(text);
        // Blank and comment lines count too, so the number reported matches the line in the file.
        ++lineNumber;
        if (readLine(line.text, result.settings).kind == LineKind::rejected) {
            ++result.rejectedLines;
            if (result.firstRejectedLine == 0) {
                result.firstRejectedLine = lineNumber;
            }
        }
    }
    return result;
}

std::size_t formatSettings(const Settings& settings, std::span<char> out) {
    constexpr std::string_view heading =
        "# Zelvo 3D settings. When an option changes in play, the game changes its line.\n";
    std::size_t length = 0;
    // Length grows even when the text does not fit. After the first miss it is already too large,
    // so nothing later is copied and no gap can appear in the middle. The strict comparison leaves
    // at least one byte of out unused.
    const auto put = [&](std::string_view text) {
        if (length + text.size() < out.size()) {
            std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(length));
        }
        length += text.size();
    };
    put(heading);
    for (const Option& option : options) {
        put(option.key);
        put(" = ");
        put(valueWord(option.name, settings).view());
        put("\n");
    }
    // Zero means the text did not fit; out may then hold its beginning and must not be used.
    return length < out.size() ? length : 0;
}

} // namespace zelvo
