#include "app/play_settings.h"

#include "app/key_names.h"

#include <algorithm>

namespace zelvo {

namespace {

// The key-help mesh's lines, each with the actions whose keys it names first.
struct HelpLine {
    std::array<KeyAction, 2> actions;
    int actionCount;
    std::string_view ru, en;
};

constexpr std::array<HelpLine, keyHelpLineCount> helpLines{{
    {{}, 0, "Кнопки", "Keys"},
    {{KeyAction::turnLeft, KeyAction::turnRight}, 2, " - влево вправо", " - left right"},
    {{KeyAction::tiltUp, KeyAction::tiltDown}, 2, " - вверх вниз", " - up down"},
    {{KeyAction::colour}, 1, " - цвет", " - colour"},
    {{KeyAction::newGame}, 1, " - новая игра", " - new game"},
    {{KeyAction::jump}, 1, " - игра программы", " - computer plays"},
    {{KeyAction::board}, 1, " - доска + -", " - board + -"},
}};

class LineWriter {
public:
    explicit LineWriter(std::array<char, keyHelpLineLength>& line) : line(line) {}
    void put(std::string_view text) {
        const std::size_t n = std::min(text.size(), line.size() - length);
        std::copy_n(text.begin(), n, line.begin() + static_cast<std::ptrdiff_t>(length));
        length += n;
    }
    std::size_t written() const { return length; }

private:
    std::array<char, keyHelpLineLength>& line;
    std::size_t length = 0;
};

// "Q"/"Left", as the mesh quotes its keys; the word for none when the action has no key.
void putKeys(LineWriter& out, const ActionKeys& keys, Language language) {
    if (keys.empty()) {
        out.put(language == Language::en ? "none" : "нет");
        return;
    }
    for (std::size_t i = 0; i < keys.keys.size() && keys.keys[i] != 0; ++i) {
        out.put(i > 0 ? "/\"" : "\"");
        out.put(keyName(keys.keys[i]));
        out.put("\"");
    }
}

} // namespace

KeyHelpText keyHelpTextFor(const KeyBindings& bindings, Language language) {
    KeyHelpText text;
    text.shown = bindings != designBindings();
    if (!text.shown) {
        return text;
    }
    for (std::size_t i = 0; i < keyHelpLineCount; ++i) {
        const HelpLine& help = helpLines[i];
        LineWriter out(text.lines[i]);
        for (int a = 0; a < help.actionCount; ++a) {
            if (a > 0) {
                out.put(" ");
            }
            putKeys(out,
                    bindings[static_cast<std::size_t>(help.actions[static_cast<std::size_t>(a)])],
                    language);
        }
        out.put(language == Language::en ? help.en : help.ru);
        text.lengths[i] = out.written();
    }
    return text;
}

} // namespace zelvo
