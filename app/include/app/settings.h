// The player's options, kept in one small text file between runs. Every option has a default,
// and the game plays the same with the file missing. The file is the player's to edit, so it is
// read as untrusted text: whatever cannot be understood keeps its default, and a save changes
// only the lines of the options the game changed.
//
// How the game uses it:
//   SettingsStore store;                // the player's file, found from the environment
//   Settings settings = store.load();   // once, at start
//   ...
//   settings.music = false;             // the player turns the loop off in play
//   store.save(settings, {SettingsOption::music});
// The save reads the file as it is on disk at that moment and writes only the named options,
// with their values from `settings`, into it: every other line stays byte for byte, so a hand
// edit made while the game runs and another game's changes are kept. Name every option that
// changed since the last save, and only those. A failure says one line on standard error and
// the game plays on. The window's run keeps its store in FrameLoop::store. A save runs on the
// caller's thread and syncs the disk twice: about a millisecond, more on a busy disk.
#pragma once

#include "app/key_bindings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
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
    int fallSpeed = 0;        // -2..2: negative falls slower, positive faster; the camera stays
    int mouseSteps = 3;       // 1..5 pointer movements to steer one cell
    KeyBindings keyBindings = designBindings();

    bool operator==(const Settings&) const = default;
};

// One name for each option, to say which of them a save writes.
enum class SettingsOption : std::uint8_t {
    effects,
    effectsVolume,
    music,
    musicVolume,
    rumble,
    backdrop,
    guide,
    keys,
    counter,
    language,
    fullscreen,
    smoothEdges,
    fallSpeed,
    mouseSteps,
    // The key bindings, in KeyAction's order.
    keyLeft,
    keyRight,
    keyUp,
    keyDown,
    keyTurnLeft,
    keyTurnRight,
    keyTiltUp,
    keyTiltDown,
    keyColour,
    keyNewGame,
    keyLevel1,
    keyLevel2,
    keyLevel3,
    keyLevel4,
    keyJump,
    keySelect,
    keyBoard,
};

// The option that holds an action's keys.
constexpr SettingsOption bindingOption(KeyAction action) {
    return static_cast<SettingsOption>(static_cast<unsigned>(SettingsOption::keyLeft) +
                                       static_cast<unsigned>(action));
}

// A set of options, as a save takes it: {SettingsOption::music, SettingsOption::musicVolume}.
class OptionSet {
public:
    constexpr OptionSet() = default;
    constexpr OptionSet(std::initializer_list<SettingsOption> options) {
        for (SettingsOption option : options) {
            add(option);
        }
    }
    constexpr void add(SettingsOption option) { bits |= bit(option); }
    constexpr bool has(SettingsOption option) const { return (bits & bit(option)) != 0; }
    constexpr bool empty() const { return bits == 0; }

private:
    static constexpr std::uint64_t bit(SettingsOption option) {
        return std::uint64_t{1} << static_cast<unsigned>(option);
    }
    std::uint64_t bits = 0;
};

constexpr int minVolume = 0;
constexpr int maxVolume = 100;
constexpr int minFallSpeed = -2;
constexpr int maxFallSpeed = 2;
constexpr int minMouseSteps = 1;
constexpr int maxMouseSteps = 5;

// The largest settings file read; anything longer is not a settings file the game wrote.
constexpr std::size_t settingsFileLimit = 64 * 1024;

struct SettingsParse {
    Settings settings;
    int rejectedLines = 0;     // lines that were neither blank, a comment nor an understood option
    int firstRejectedLine = 0; // 1-based number of the first of them, 0 when none
};

// Reads "key = value" lines; blank lines, "#" and ";" comments (also after a value) and
// "[section]" headers are skipped, and so is a UTF-8 byte order mark. Lines end in LF, CR LF or
// CR alone. Keys and words are matched without regard to case.
SettingsParse parseSettings(std::string_view text);

// Writes every option as a line the parser reads back; returns the length written, or 0 when the
// buffer is too small. Where there is no file, the game writes this of the defaults with its
// changes merged in.
std::size_t formatSettings(const Settings& settings, std::span<char> out);

// The file's text with the `changed` options set to their values in `settings`: the last line
// that sets such an option gets the new value in place of the old one (its spacing, comment and
// line end kept), an option with no such line gets a line of its own at the end, in the file's
// line ends, and every other byte stays as it was. Returns the length written, or 0 when `out`
// is too small.
std::size_t mergeSettings(std::string_view file, const Settings& settings, OptionSet changed,
                          std::span<char> out);

// Where the settings file lives: $XDG_CONFIG_HOME/zelvo3d/settings.ini when that variable holds
// an absolute path that fits, otherwise $HOME/.config/zelvo3d/settings.ini.
enum class LocationTrouble { none, noHome, homeNotAbsolute, homeTooLong };

struct SettingsLocation {
    std::array<char, 4096> folder{};
    std::array<char, 4096> file{};
    bool known = false; // false when neither variable gives a usable path
    LocationTrouble trouble = LocationTrouble::none; // why not, when not known
    bool configHomeTooLong = false; // XDG_CONFIG_HOME was passed over for its length
};

SettingsLocation findSettingsLocation(const char* xdgConfigHome, const char* home);
SettingsLocation settingsLocationFromEnvironment();

// The settings file of one run: read at start, then saved option by option (see the top).
// Room for the file's text as read and for what a save writes, made with the store, so that no
// save allocates; one store saves one file at a time.
struct SettingsText {
    std::array<char, settingsFileLimit + 1> read;
    std::array<char, settingsFileLimit + 1> written;
};

class SettingsStore {
public:
    SettingsStore();
    explicit SettingsStore(const SettingsLocation& location);

    // A missing file gives the defaults silently; any other trouble gives the defaults for what
    // could not be read and one line on standard error. Removes what earlier saves cut short
    // left behind.
    Settings load();

    // Writes the `changed` options into the file as it is now (see mergeSettings), replacing it
    // whole through a temporary file so a crash mid-write never leaves half a file. Two games
    // saving at once take turns. A file that cannot be read or is read-only is left alone.
    // False, with one line on standard error (said once for a lasting cause), when not saved.
    bool save(const Settings& settings, OptionSet changed);

    const SettingsLocation& location() const { return where; }

private:
    bool refuse(bool& said, const char* why);
    std::size_t textToSave(const char* file, const Settings& settings, OptionSet changed);

    SettingsLocation where;
    std::unique_ptr<SettingsText> text = std::make_unique<SettingsText>();
    bool saidUnreadable = false;
    bool saidReadOnly = false;
    bool saidNoFolder = false;
};

// Reads the file once, as SettingsStore::load does, for those that never save: it changes
// nothing on disk.
Settings loadSettings(const SettingsLocation& location);

} // namespace zelvo
