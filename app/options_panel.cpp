/*
 * Holds the rows of the options panel and the rules for moving through them, changing settings and
 * binding keys, without drawing anything. A key press or click first settles which row is chosen,
 * then either steps that row's setting or starts a wait for a key, which bindAwaitedKey ends. The
 * calls that change settings return the set of options that changed, so the caller can tell what
 * to apply. The text functions read the same panel and settings and fill fixed buffers for
 * display.
 */
#include "app/options_panel.h"

#include "app/key_names.h"

#include <algorithm>
#include <cstdio>

namespace zelvo {

namespace {

using O = SettingsOption;

// The order here is the order on screen, and panel.row and panel.first are indexes into it. The
// last value marks a setting that takes effect only after F1 or a new start.
constexpr PanelRow rows[] = {
    {O::effects, "Звуковые эффекты", "Sound effects", false},
    {O::effectsVolume, "Громкость эффектов", "Effects volume", false},
    {O::music, "Музыка", "Music", false},
    {O::musicVolume, "Громкость музыки", "Music volume", false},
    {O::rumble, "Вибрация", "Rumble", false},
    {O::backdrop, "Фон", "Backdrop", false},
    {O::guide, "Место падения", "Landing guide", false},
    {O::keys, "Клавиши", "Keys", false},
    {O::counter, "Счётчик", "Counter", false},
    {O::language, "Язык", "Language", false},
    {O::fullscreen, "Полный экран", "Full screen", true},
    {O::smoothEdges, "Сглаживание", "Smooth edges", true},
    {O::fallSpeed, "Скорость падения", "Fall speed", false},
    {O::mouseSteps, "Движений мыши на клетку", "Mouse moves per cell", false},
    {O::keyLeft, "Курсор влево", "Cursor left", false},
    {O::keyRight, "Курсор вправо", "Cursor right", false},
    {O::keyUp, "Курсор вверх", "Cursor up", false},
    {O::keyDown, "Курсор вниз", "Cursor down", false},
    {O::keyTurnLeft, "Поворот влево", "Turn left", false},
    {O::keyTurnRight, "Поворот вправо", "Turn right", false},
    {O::keyTiltUp, "Наклон вверх", "Tilt up", false},
    {O::keyTiltDown, "Наклон вниз", "Tilt down", false},
    {O::keyColour, "Цвет", "Colour", false},
    {O::keyNewGame, "Новая игра", "New game", false},
    {O::keyLevel1, "Уровень 1", "Level 1", false},
    {O::keyLevel2, "Уровень 2", "Level 2", false},
    {O::keyLevel3, "Уровень 3", "Level 3", false},
    {O::keyLevel4, "Уровень 4", "Level 4", false},
    {O::keyJump, "Игра программы", "Computer plays", false},
    {O::keySelect, "Выбор", "Select", false},
    {O::keyBoard, "Доска + -", "Board + -", false},
};

constexpr int rowCount = static_cast<int>(std::size(rows));
// panelRows hands the table out as a span of fixed extent, so the two counts must agree.
static_assert(rowCount == panelRowCount);

constexpr PanelWords russianWords{"Настройки", "Стрелки: выбор, Enter: изменить, Tab/Esc: закрыть",
                                  "* после F1 или нового запуска", "нажмите клавишу"};
constexpr PanelWords englishWords{"Options", "Arrows: choose, Enter: change, Tab/Esc: close",
                                  "* from the next F1 or start", "press a key"};

// Null means that the option is no on/off switch; callers then try numberOf. The pointer leads
// into the record passed in, so writing through it changes that record.
bool* flagOf(Settings& s, SettingsOption option) {
    switch (option) {
    case O::effects:
        return &s.effects;
    case O::music:
        return &s.music;
    case O::rumble:
        return &s.rumble;
    case O::guide:
        return &s.guide;
    case O::counter:
        return &s.counter;
    case O::smoothEdges:
        return &s.smoothEdges;
    default:
        return nullptr;
    }
}

// An integer setting with its inclusive ends and the size of one step. A null value means that the
// option is no number.
struct Number {
    int* value;
    int low, high, step;
};

Number numberOf(Settings& s, SettingsOption option) {
    switch (option) {
    case O::effectsVolume:
        return {&s.effectsVolume, minVolume, maxVolume, volumeStep};
    case O::musicVolume:
        return {&s.musicVolume, minVolume, maxVolume, volumeStep};
    case O::fallSpeed:
        return {&s.fallSpeed, minFallSpeed, maxFallSpeed, 1};
    case O::mouseSteps:
        return {&s.mouseSteps, minMouseSteps, maxMouseSteps, 1};
    default:
        return {nullptr, 0, 0, 0};
    }
}

// Any value other than a becomes a, so the result is one of the two even from an unexpected start.
template <typename Choice>
void flip(Choice& choice, Choice a, Choice b) {
    choice = choice == a ? b : a;
}

// One step: Left and Right turn a number down and up and stop at its ends, Enter turns it up and
// past the top round to the bottom; every other option has two values, and any step flips it.
void step(Settings& s, SettingsOption option, PanelKey key) {
    if (bool* flag = flagOf(s, option)) {
        *flag = !*flag;
    } else if (const Number n = numberOf(s, option); n.value != nullptr) {
        // In a range of 0 to 10 with a step of 3, 9 gives 12: Right clamps that to 10, while Enter
        // goes round to 0. Left from 2 gives -1 and stops at 0.
        const int next = *n.value + (key == PanelKey::left ? -n.step : n.step);
        *n.value =
            key == PanelKey::enter && next > n.high ? n.low : std::clamp(next, n.low, n.high);
    } else if (option == O::backdrop) {
        flip(s.backdrop, BackdropMode::classic, BackdropMode::wide);
    } else if (option == O::keys) {
        flip(s.keys, KeyRepeat::classic, KeyRepeat::responsive);
    } else if (option == O::language) {
        flip(s.language, Language::ru, Language::en);
    } else if (option == O::fullscreen) {
        flip(s.fullscreen, FullscreenKind::classic, FullscreenKind::desktop);
    }
}

std::string_view word(const Settings& s, std::string_view russian, std::string_view english) {
    return s.language == Language::en ? english : russian;
}

std::string_view choiceText(const Settings& s, SettingsOption option) {
    switch (option) {
    case O::backdrop:
        return s.backdrop == BackdropMode::wide ? word(s, "широкий", "wide")
                                                : word(s, "обычный", "classic");
    case O::keys:
        return s.keys == KeyRepeat::responsive ? word(s, "отзывчивые", "responsive")
                                               : word(s, "обычные", "classic");
    case O::language:
        return s.language == Language::en ? "English" : "Русский";
    case O::fullscreen:
        return s.fullscreen == FullscreenKind::desktop ? word(s, "размер экрана", "desktop size")
                                                       : "640 × 480";
    default:
        return {};
    }
}

std::string_view labelOf(SettingsOption option, Language language) {
    for (const PanelRow& row : rows) {
        if (row.option == option) {
            return language == Language::en ? row.english : row.russian;
        }
    }
    return {};
}

// The first clamp moves the window just far enough to contain the chosen row: with 10 visible
// rows, row 15 and first 0, first becomes 6. The second keeps the window inside the table, so with
// 31 rows first is at most 21. It cannot push the row out of sight again while row is a valid
// index. panelVisibleRows must not exceed rowCount, since std::clamp needs ordered bounds.
void keepChosenInSight(OptionsPanel& panel) {
    panel.first = std::clamp(panel.first, panel.row - panelVisibleRows + 1, panel.row);
    panel.first = std::clamp(panel.first, 0, rowCount - panelVisibleRows);
}

} // namespace

std::span<const PanelRow, panelRowCount> panelRows() { return rows; }

// Relies on the key options standing together from keyLeft on, in the same order as KeyAction, so
// that the distance from keyLeft is the action's number. On false, action is left as it was.
bool rowAction(SettingsOption option, KeyAction& action) {
    const auto index = static_cast<unsigned>(option) - static_cast<unsigned>(O::keyLeft);
    if (static_cast<unsigned>(option) < static_cast<unsigned>(O::keyLeft) ||
        index >= keyActionCount) {
        return false;
    }
    action = static_cast<KeyAction>(index);
    return true;
}

// Each call ends a wait for a key and forgets the last swap, whichever key it gets; wasAwaiting
// keeps the old state for the branches that need it. Only Left, Right and Enter go on past the
// switch to act on the chosen row.
OptionSet pressPanelKey(OptionsPanel& panel, Settings& settings, PanelKey key) {
    panel.row = std::clamp(panel.row, 0, rowCount - 1);
    const bool wasAwaiting = panel.awaitingKey;
    panel.awaitingKey = false;
    panel.lastSwap = {};
    switch (key) {
    case PanelKey::up:
        // Adding rowCount - 1 instead of taking 1 away keeps the remainder from going negative:
        // with 31 rows, row 0 gives 30 and so wraps to the last.
        panel.row = (panel.row + rowCount - 1) % rowCount;
        keepChosenInSight(panel);
        return {};
    case PanelKey::down:
        panel.row = (panel.row + 1) % rowCount;
        keepChosenInSight(panel);
        return {};
    case PanelKey::close:
        panel.open = panel.open && wasAwaiting; // Escape while waiting only stops the wait
        return {};
    case PanelKey::left:
    case PanelKey::right:
    case PanelKey::enter:
        break;
    }
    const SettingsOption option = rows[panel.row].option;
    KeyAction action{};
    if (rowAction(option, action)) {
        // Pressing again on a row that is already waiting cancels the wait instead of starting
        // another. No option is reported, since nothing is bound until bindAwaitedKey.
        panel.awaitingKey = !wasAwaiting;
        return {};
    }
    // A number already at its end can stay the same after a step; comparing with the copy keeps
    // such a press from being reported as a change.
    const Settings before = settings;
    step(settings, option, key);
    return settings == before ? OptionSet{} : OptionSet{option};
}

// A click acts as Enter on the row, so numbers go up and wrap round. The row counts from the top
// of the whole table, not of the visible window. Clicking the row that waits for a key cancels its
// wait, because awaitingKey is left for pressPanelKey to see.
OptionSet clickPanelRow(OptionsPanel& panel, Settings& settings, int row) {
    if (row < 0 || row >= rowCount) {
        return {};
    }
    if (row != panel.row) {
        panel.awaitingKey = false; // a click elsewhere starts afresh
    }
    panel.row = row;
    keepChosenInSight(panel);
    return pressPanelKey(panel, settings, PanelKey::enter);
}

// Does nothing unless the panel is waiting on a row that binds a key. The wait ends with the first
// key given, and the swap and key are kept for panelNotice until the next panel key or click.
OptionSet bindAwaitedKey(OptionsPanel& panel, Settings& settings, int key) {
    KeyAction action{};
    if (!panel.awaitingKey || !rowAction(rows[panel.row].option, action)) {
        return {};
    }
    panel.awaitingKey = false;
    const KeySwap swap = bindKey(settings.keyBindings, action, key);
    panel.lastSwap = swap;
    panel.lastKey = key;
    OptionSet changed{bindingOption(action)};
    // A swap alters the other action's keys too, so both options have to be reported.
    if (swap.swapped) {
        changed.add(bindingOption(swap.with));
    }
    return changed;
}

// A pending wait takes precedence over the last swap; with neither, the text stays empty and the
// caller can show its usual hint.
PanelValue panelNotice(const OptionsPanel& panel, Language language) {
    PanelValue notice;
    const bool english = language == Language::en;
    if (panel.awaitingKey) {
        std::snprintf(notice.text.data(), notice.text.size(), "%s",
                      english ? "Press the key; Esc: cancel" : "Нажмите клавишу; Esc: отмена");
        return notice;
    }
    if (panel.lastSwap.swapped) {
        const std::string_view key = keyName(panel.lastKey);
        const std::string_view from = labelOf(bindingOption(panel.lastSwap.with), language);
        // A string_view need not end in a null, so each length is passed as the precision.
        std::snprintf(
            notice.text.data(), notice.text.size(),
            english ? "\"%.*s\" was on \"%.*s\": swapped" : "\"%.*s\" была у \"%.*s\": обмен",
            static_cast<int>(key.size()), key.data(), static_cast<int>(from.size()), from.data());
    }
    return notice;
}

PanelValue panelValue(const Settings& settings, SettingsOption option) {
    PanelValue value;
    Settings s = settings; // the accessors hand out pointers into a record they may change
    std::string_view text = choiceText(s, option);
    KeyAction action{};
    if (rowAction(option, action)) {
        const ActionKeys& keys = s.keyBindings[static_cast<std::size_t>(action)];
        const KeyListText list = keyListText(keys);
        // The text may point into list, so it is copied into value before this block ends.
        text = keys.empty() ? word(s, "нет", "none") : list.view();
        std::snprintf(value.text.data(), value.text.size(), "%.*s", static_cast<int>(text.size()),
                      text.data());
        return value;
    }
    // For a switch this replaces the empty text from choiceText; for a two-way choice neither
    // branch applies and the text found above is written at the end.
    if (const bool* flag = flagOf(s, option)) {
        text = *flag ? word(s, "вкл", "on") : word(s, "выкл", "off");
    } else if (const Number n = numberOf(s, option); n.value != nullptr) {
        // A signed range shows its sign, so that 1 reads as one step faster.
        std::snprintf(value.text.data(), value.text.size(), n.low < 0 ? "%+d" : "%d", *n.value);
        return value;
    }
    std::snprintf(value.text.data(), value.text.size(), "%.*s", static_cast<int>(text.size()),
                  text.data());
    return value;
}

std::string_view panelLabel(const PanelRow& row, Language language) {
    return language == Language::en ? row.english : row.russian;
}

const PanelWords& panelWords(Language language) {
    return language == Language::en ? englishWords : russianWords;
}

} // namespace zelvo
