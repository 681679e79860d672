#include "render/counter_overlay.h"

#include "render/screen_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace zelvo {

namespace {

struct CounterItem {
    std::string_view ru, en;
    int GameState::*value;
};

// Two items a line, each its label and its number, parted by a middle dot.
constexpr std::array<std::array<CounterItem, 2>, counterLineCount> lines{{
    {{{"Уровень ", "Level ", &GameState::level},
      {"Осталось целей ", "Targets left ", &GameState::targetCount}}},
    {{{"Убрано квадратов ", "Squares cleared ", &GameState::squaresCleared},
      {"Упало блоков ", "Blocks landed ", &GameState::blocksLanded}}},
}};

constexpr std::string_view separator = " · ";

// Appends to text at length; returns the new length.
std::size_t append(std::span<char> text, std::size_t length, std::string_view part) {
    const std::size_t n = std::min(part.size(), text.size() - length);
    std::memcpy(text.data() + length, part.data(), n);
    return length + n;
}

} // namespace

// The plate stands flush in the corner and only a little taller than its two lines: above the
// box that holds the board and its highest falling block, whose top edge lies at about a
// twelfth of the view's height whatever the view's width.
CounterLayout counterLayout(int height) {
    CounterLayout layout{};
    layout.pixelSize = atlasSizeAtMost(std::max(14, height * 20 / 720));
    const int lineHeight = textLineHeight(layout.pixelSize);
    const int across = layout.pixelSize / 2;
    const int down = std::max(2, layout.pixelSize / 8);
    layout.plateX = 0;
    layout.plateY = 0;
    layout.plateHeight = counterLineCount * lineHeight + 2 * down;
    layout.lineX = across;
    for (int line = 0; line < counterLineCount; ++line) {
        layout.lineTop[static_cast<std::size_t>(line)] = down + line * lineHeight;
    }
    return layout;
}

int counterLine(const GameState& state, TextLanguage language, int line, std::span<char> text) {
    std::size_t length = 0;
    for (const CounterItem& item : lines[static_cast<std::size_t>(line)]) {
        if (length > 0) {
            length = append(text, length, separator);
        }
        length = append(text, length, language == TextLanguage::en ? item.en : item.ru);
        const auto written =
            std::to_chars(text.data() + length, text.data() + text.size(), state.*item.value);
        length = static_cast<std::size_t>(written.ptr - text.data());
    }
    return static_cast<int>(length);
}

void drawCounter(const GameState& state, const ContextResources& resources, TextLanguage language) {
    ScreenText screen(resources);
    const CounterLayout layout = counterLayout(screen.height());
    std::array<std::array<char, 96>, counterLineCount> text{};
    std::array<std::string_view, counterLineCount> shown{};
    int widest = 0;
    for (int line = 0; line < counterLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        shown[i] = {text[i].data(),
                    static_cast<std::size_t>(counterLine(state, language, line, text[i]))};
        widest = std::max(widest, textWidth(shown[i], layout.pixelSize));
    }
    screen.fill(layout.plateX, layout.plateY, widest + 2 * (layout.lineX - layout.plateX),
                layout.plateHeight, {counterPlate[0], counterPlate[1], counterPlate[2], 1.0f});
    for (int line = 0; line < counterLineCount; ++line) {
        screen.draw(shown[static_cast<std::size_t>(line)], layout.lineX,
                    layout.lineTop[static_cast<std::size_t>(line)], layout.pixelSize,
                    {counterInk[0], counterInk[1], counterInk[2], 1.0f});
    }
}

} // namespace zelvo
