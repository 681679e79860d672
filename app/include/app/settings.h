// The player's options, kept in one small text file between runs. Every option has a default,
// and the game plays the same with the file missing. The file is the player's to edit, so it is
// read as untrusted text: whatever cannot be understood keeps its default.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zelvo {

enum class BackdropMode { classic, wide };
enum class KeyRepeat { classic, responsive };   // responsive: a press acts in its first frame
enum class Language { ru, en };                 // the panels' texts
enum class FullscreenKind { classic, desktop }; // desktop: borderless at the desktop's size

struct Settings {
    bool effects = true;    // sound effects for the events of play
    bool music = true;      // the ambient loop
    int effectsVolume = 80; // 0..100
    int musicVolume = 40;   // 0..100
    bool rumble = true;     // controller rumble where the pad has it
    BackdropMode backdrop = BackdropMode::classic;
    bool guide = false; // where the falling block lands, drawn over the board
    KeyRepeat keys = KeyRepeat::classic;
    bool counter = false; // level, targets left, squares cleared and blocks landed
    Language language = Language::ru;
    FullscreenKind fullscreen = FullscreenKind::classic;
    bool smoothEdges = false; // multisampling where the driver offers it

    bool operator==(const Settings&) const = default;
};

constexpr int minVolume = 0;
constexpr int maxVolume = 100;

// The largest settings file read; anything longer is not a settings file the game wrote.
constexpr std::size_t settingsFileLimit = 64 * 1024;

struct SettingsParse {
    Settings settings;
    int rejectedLines = 0;     // lines that were neither blank, a comment nor an understood option
    int firstRejectedLine = 0; // 1-based number of the first of them, 0 when none
};

// Reads "key = value" lines; blank lines, "#" and ";" comments and "[section]" headers are
// skipped. Keys and words are matched without regard to case.
SettingsParse parseSettings(std::string_view text);

// Writes every option as a line the parser reads back; returns the length written, or 0 when the
// buffer is too small.
std::size_t formatSettings(const Settings& settings, std::span<char> out);

// Where the settings file lives: $XDG_CONFIG_HOME/zelvo3d/settings.ini when that variable holds
// an absolute path, otherwise $HOME/.config/zelvo3d/settings.ini.
struct SettingsLocation {
    std::array<char, 4096> folder{};
    std::array<char, 4096> file{};
    bool known = false; // false when neither variable gives a usable path
};

SettingsLocation findSettingsLocation(const char* xdgConfigHome, const char* home);
SettingsLocation settingsLocationFromEnvironment();

// A missing file gives the defaults silently; any other trouble gives the defaults for what could
// not be read and one line on standard error.
Settings loadSettings(const SettingsLocation& location);
Settings loadSettings();

// Replaces the file as a whole (a temporary file renamed over it), so a crash mid-write never
// leaves half a file. On failure the old file stays and one line goes to standard error.
bool saveSettings(const Settings& settings, const SettingsLocation& location);
bool saveSettings(const Settings& settings);

} // namespace zelvo
