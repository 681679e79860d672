#include "app/play_settings.h"

#include "app/key_names.h"

#include <algorithm>

namespace zelvo {

namespace {

// A mesh's line, with the actions whose keys it names before its words; a heading names none.
struct HelpLine {
    std::array<KeyAction, 4> actions;
    int actionCount;
    std::string_view ru, en;
};

constexpr std::array<HelpLine, 7> keyHelpLines{{
    {{}, 0, "Кнопки", "Keys"},
    {{KeyAction::turnLeft, KeyAction::turnRight}, 2, " - влево вправо", " - left right"},
    {{KeyAction::tiltUp, KeyAction::tiltDown}, 2, " - вверх вниз", " - up down"},
    {{KeyAction::colour}, 1, " - цвет", " - colour"},
    {{KeyAction::newGame}, 1, " - новая игра", " - new game"},
    {{KeyAction::jump}, 1, " - игра программы", " - computer plays"},
    {{KeyAction::board}, 1, " - доска + -", " - board + -"},
}};

// The control hint's two lines, each with its words first.
constexpr std::array<HelpLine, 2> controlHintLines{{
    {{KeyAction::left, KeyAction::right, KeyAction::up, KeyAction::down},
     4,
     "Управление ",
     "Steer with "},
    {{KeyAction::select}, 1, "Выбор ", "Select "},
}};

// The new-game panel's lines: its heading, then a level's keys before its name each.
constexpr std::array<HelpLine, 5> newGameLines{{
    {{}, 0, "Новая игра", "New game"},
    {{KeyAction::level1}, 1, " - обычная", " - normal"},
    {{KeyAction::level2}, 1, " - fram", " - fram"},
    {{KeyAction::level3}, 1, " - drox", " - drox"},
    {{KeyAction::level4}, 1, " - unise", " - unise"},
}};

class LineWriter {
public:
    explicit LineWriter(std::array<char, letteringLineLength>& line) : line(line) {}
    void put(std::string_view text) {
        const std::size_t n = std::min(text.size(), line.size() - length);
        std::copy_n(text.begin(), n, line.begin() + static_cast<std::ptrdiff_t>(length));
        length += n;
    }
    std::size_t written() const { return length; }

private:
    std::array<char, letteringLineLength>& line;
    std::size_t length = 0;
};

// "Q"/"Left", as the meshes quote their keys; the word for none when the action has no key.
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

void putActions(LineWriter& out, const HelpLine& help, const KeyBindings& bindings,
                Language language) {
    for (int a = 0; a < help.actionCount; ++a) {
        if (a > 0) {
            out.put(" ");
        }
        const KeyAction action = help.actions[static_cast<std::size_t>(a)];
        putKeys(out, bindings[static_cast<std::size_t>(action)], language);
    }
}

// Shown where one of the lines' actions has keys other than its own.
template <std::size_t lineCount>
bool namesMovedKeys(const std::array<HelpLine, lineCount>& lines, const KeyBindings& bindings) {
    const KeyBindings design = designBindings();
    for (const HelpLine& help : lines) {
        for (int a = 0; a < help.actionCount; ++a) {
            const auto action = static_cast<std::size_t>(help.actions[static_cast<std::size_t>(a)]);
            if (bindings[action] != design[action]) {
                return true;
            }
        }
    }
    return false;
}

// Where a line puts its keys: before its words ("O" "P" - left right) or after them.
enum class KeysGo { first, last };

template <std::size_t lineCount>
PanelLettering letteringOf(const std::array<HelpLine, lineCount>& lines, bool shown, KeysGo keys,
                           const KeyBindings& bindings, Language language) {
    PanelLettering text;
    text.shown = shown;
    if (!shown) {
        return text;
    }
    text.lineCount = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineWriter out(text.lines[i]);
        if (keys == KeysGo::first) {
            putActions(out, lines[i], bindings, language);
        }
        out.put(language == Language::en ? lines[i].en : lines[i].ru);
        if (keys == KeysGo::last) {
            putActions(out, lines[i], bindings, language);
        }
        text.lengths[i] = out.written();
    }
    return text;
}

} // namespace

PanelLettering keyHelpTextFor(const KeyBindings& bindings, Language language) {
    // Any key moved: the player may look here first.
    return letteringOf(keyHelpLines, bindings != designBindings(), KeysGo::first, bindings,
                       language);
}

PanelLettering newGameTextFor(const KeyBindings& bindings, Language language) {
    return letteringOf(newGameLines, namesMovedKeys(newGameLines, bindings), KeysGo::first,
                       bindings, language);
}

PanelLettering controlHintTextFor(const KeyBindings& bindings, Language language) {
    return letteringOf(controlHintLines, namesMovedKeys(controlHintLines, bindings), KeysGo::last,
                       bindings, language);
}

} // namespace zelvo
