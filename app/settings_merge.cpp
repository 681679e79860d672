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

// The changed option whose line comes first from `from` on, or none.
const ValuePlace* nextPlace(const FileShape& shape, OptionSet changed, std::size_t from,
                            SettingsOption& option) {
    const ValuePlace* next = nullptr;
    for (std::size_t i = 0; i < settingsOptionCount; ++i) {
        const ValuePlace& place = shape.places[i];
        const auto name = static_cast<SettingsOption>(i);
        if (changed.has(name) && place.found && place.begin >= from &&
            (next == nullptr || place.begin < next->begin)) {
            next = &place;
            option = name;
        }
    }
    return next;
}

} // namespace

std::size_t mergeSettings(std::string_view file, const Settings& settings, OptionSet changed,
                          std::span<char> out) {
    const FileShape shape = shapeOf(file);
    Writer writer(out);
    std::size_t copied = 0;
    SettingsOption option{};
    while (const ValuePlace* place = nextPlace(shape, changed, copied, option)) {
        writer.put(file.substr(copied, place->begin - copied));
        writer.put(valueWord(option, settings).view());
        copied = place->begin + place->length;
    }
    writer.put(file.substr(copied));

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
