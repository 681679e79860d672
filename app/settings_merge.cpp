// The merging save's text: the file as the player left it, with only the game's changes in it.
#include "app/settings.h"

#include "settings_text.h"

#include <algorithm>
#include <array>

namespace zelvo {

namespace {

// Where the line that decides an option keeps its value, as offsets into the whole file.
struct ValuePlace {
    bool found = false;
    std::size_t begin = 0;
    std::size_t length = 0;
};

struct FileShape {
    std::array<ValuePlace, settingsOptionCount> places;
    std::string_view lineEnd = "\n"; // the first one the file uses
    bool endsOpen = false;           // the last line has no line end
};

FileShape shapeOf(std::string_view file) {
    FileShape shape;
    const std::string_view body = withoutByteOrderMark(file);
    std::string_view rest = body;
    bool sawEnd = false;
    Settings scratch;
    while (!rest.empty()) {
        const std::size_t lineBegin = file.size() - rest.size();
        const SettingsLine line = takeLine(rest);
        if (!sawEnd && !line.end.empty()) {
            shape.lineEnd = line.end;
            sawEnd = true;
        }
        shape.endsOpen = line.end.empty();
        const LineReading reading = readLine(line.text, scratch);
        if (reading.kind == LineKind::option) {
            shape.places[static_cast<std::size_t>(reading.option)] = {
                true, lineBegin + reading.valueBegin, reading.valueLength};
        }
    }
    return shape;
}

class Writer {
public:
    explicit Writer(std::span<char> out) : out(out) {}
    void put(std::string_view text) {
        if (length + text.size() <= out.size()) {
            std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(length));
        }
        length += text.size();
    }
    std::size_t written() const { return length <= out.size() ? length : 0; }

private:
    std::span<char> out;
    std::size_t length = 0;
};

bool isBinding(SettingsOption option) {
    return static_cast<std::size_t>(option) >= static_cast<std::size_t>(SettingsOption::keyLeft);
}

bool anyBinding(OptionSet changed) {
    for (std::size_t i = 0; i < settingsOptionCount; ++i) {
        const auto option = static_cast<SettingsOption>(i);
        if (isBinding(option) && changed.has(option)) {
            return true;
        }
    }
    return false;
}

// Whether a line's value is replaced by the game's: the line that decides a changed option, and,
// when bindings change, every binding line that says otherwise than the game's bindings. A
// binding line takes its keys from the other actions, so an old line left as it was would take
// a key back from the action the player has since given it.
bool replaces(const FileShape& shape, OptionSet changed, bool bindingsChanged,
              const LineReading& reading, std::size_t valueAt, const Settings& read,
              const Settings& settings) {
    if (reading.kind != LineKind::option) {
        return false;
    }
    const auto i = static_cast<std::size_t>(reading.option);
    if (changed.has(reading.option) && shape.places[i].begin == valueAt) {
        return true;
    }
    if (!bindingsChanged || !isBinding(reading.option)) {
        return false;
    }
    const std::size_t action = i - static_cast<std::size_t>(SettingsOption::keyLeft);
    return read.keyBindings[action] != settings.keyBindings[action];
}

} // namespace

std::size_t mergeSettings(std::string_view file, const Settings& settings, OptionSet changed,
                          std::span<char> out) {
    const FileShape shape = shapeOf(file);
    const bool bindingsChanged = anyBinding(changed);
    Writer writer(out);
    const std::string_view body = withoutByteOrderMark(file);
    writer.put(file.substr(0, file.size() - body.size()));
    std::string_view rest = body;
    Settings read;
    while (!rest.empty()) {
        const std::size_t lineBegin = file.size() - rest.size();
        const SettingsLine line = takeLine(rest);
        const LineReading reading = readLine(line.text, read);
        if (replaces(shape, changed, bindingsChanged, reading, lineBegin + reading.valueBegin, read,
                     settings)) {
            writer.put(line.text.substr(0, reading.valueBegin));
            writer.put(valueWord(reading.option, settings).view());
            writer.put(line.text.substr(reading.valueBegin + reading.valueLength));
        } else {
            writer.put(line.text);
        }
        writer.put(line.end);
    }
    bool open = shape.endsOpen;
    for (std::size_t i = 0; i < settingsOptionCount; ++i) {
        const auto option = static_cast<SettingsOption>(i);
        if (!changed.has(option) || shape.places[i].found) {
            continue;
        }
        if (open) {
            writer.put(shape.lineEnd);
            open = false;
        }
        writer.put(optionKey(option));
        writer.put(" = ");
        writer.put(valueWord(option, settings).view());
        writer.put(shape.lineEnd);
    }
    return writer.written();
}

} // namespace zelvo
