// libFuzzer entry: any bytes at all are a settings file. Whatever they hold, every option comes
// out in range, and what the game writes back parses to the same options. Merged into, the file
// keeps every line that sets no option the game changed, in order, and reads back with the
// game's changes and the file's own values for the rest.
#include "app/settings.h"
#include "settings_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zelvo::Settings;

void checkRoundTrip(std::string_view text) {
    const Settings settings = zelvo::parseSettings(text).settings;
    const auto inRange = [](int volume) {
        return volume >= zelvo::minVolume && volume <= zelvo::maxVolume;
    };
    if (!inRange(settings.effectsVolume) || !inRange(settings.musicVolume)) {
        __builtin_trap();
    }
    std::array<char, 1024> written{};
    const std::size_t length = zelvo::formatSettings(settings, written);
    const zelvo::SettingsParse again = zelvo::parseSettings({written.data(), length});
    if (length == 0 || again.rejectedLines != 0 || !(again.settings == settings)) {
        __builtin_trap();
    }
}

// The lines that set no option: comments, blanks and whatever the parser could not take.
std::vector<std::string_view> otherLines(std::string_view text) {
    std::vector<std::string_view> lines;
    text = zelvo::withoutByteOrderMark(text);
    Settings scratch;
    while (!text.empty()) {
        const zelvo::SettingsLine line = zelvo::takeLine(text);
        if (zelvo::readLine(line.text, scratch).kind != zelvo::LineKind::option) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// The game's side comes from the first bytes: which options changed, and the volumes.
void checkMerge(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return;
    }
    const unsigned bits = data[0] | (data[1] << 8);
    Settings game;
    game.effects = !game.effects;
    game.music = !game.music;
    game.rumble = !game.rumble;
    game.backdrop = zelvo::BackdropMode::wide;
    game.guide = !game.guide;
    game.keys = zelvo::KeyRepeat::responsive;
    game.language = zelvo::Language::en;
    game.effectsVolume = data[2];
    game.musicVolume = data[3] - 100;
    // The key bindings come last and are left out here: a binding line takes its keys from the
    // actions of the lines before it, so a line the player wrote after the one the game changed
    // may take a key back, and "the game's value where it changed" is not what reads back. The
    // key bindings tests hold how bindings merge.
    constexpr std::size_t plainOptions = zelvo::settingsOptionCount - zelvo::keyActionCount;
    zelvo::OptionSet changed;
    for (std::size_t i = 0; i < plainOptions; ++i) {
        if ((bits >> i) & 1) {
            changed.add(static_cast<zelvo::SettingsOption>(i));
        }
    }
    const std::string_view file(reinterpret_cast<const char*>(data + 4), size - 4);
    std::vector<char> out(file.size() + 1024);
    const std::size_t length = zelvo::mergeSettings(file, game, changed, out);
    const std::string_view merged(out.data(), length);
    if ((length == 0 && !file.empty()) || !merged.starts_with(file.substr(0, 3)) ||
        otherLines(merged) != otherLines(file)) {
        __builtin_trap();
    }
    // Each option reads back as the game's value where it changed, the file's where not.
    const Settings before = zelvo::parseSettings(file).settings;
    const Settings after = zelvo::parseSettings(merged).settings;
    Settings expected = before;
    for (std::size_t i = 0; i < zelvo::settingsOptionCount; ++i) {
        const auto option = static_cast<zelvo::SettingsOption>(i);
        if (changed.has(option)) {
            std::string line(zelvo::optionKey(option));
            line += '=';
            line += zelvo::valueWord(option, game).view();
            zelvo::readLine(line, expected);
        }
    }
    if (!(after == expected)) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkRoundTrip({reinterpret_cast<const char*>(data), size});
    checkMerge(data, size);
    return 0;
}
