/*
 * Turns the command line into a RunnerOptions and, in a second step, merges in the player's
 * settings file. The first step walks the words in pairs of name and value, stores each value
 * through parseOption, and checks rules that span several options once the whole line is read, so
 * the order of options does not matter. The second step needs the settings path and the
 * backdropGiven flag left by the first, so it has to run after it. Both steps report a fault by
 * returning false with a message in error, and options may then be partly filled.
 */
#include "runner_options.h"

#include "title_icon.h"

#include "app/play_settings.h"

#include "tools/command_line/command_line.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string_view>

namespace zelvo {

namespace {

using cli::parseInt;

// Mesa refuses larger drawables; far below it a typo like 12800x720 would just be slow.
constexpr int largestSide = 8192;

// Splits at the first x: "1280x720" gives 1280 from the part before it and 720 from the part
// after. "12800x720" parses but fails the range test, and by then width and height have been
// overwritten, so they mean nothing after a false return.
bool parseSize(std::string_view word, int& width, int& height) {
    const std::size_t x = word.find('x');
    return x != std::string_view::npos && parseInt(word.substr(0, x), width) &&
           parseInt(word.substr(x + 1), height) && width >= 1 && height >= 1 &&
           width <= largestSide && height <= largestSide;
}

// The first equals sign ends the frame number, so a path may hold more of them: "12=a=b.png" is
// frame 12 and path "a=b.png". An empty path, as in "12=", is refused. The frame's range is left
// to checkShots, because --frames may come later on the line.
bool parseShot(std::string_view word, ScreenshotRequest& shot) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos || !parseInt(word.substr(0, equals), shot.frame) ||
        equals + 1 == word.size()) {
        return false;
    }
    shot.path = std::string(word.substr(equals + 1));
    return true;
}

// The options that take a value. parseOption looks a name up here first and sends a listed name
// without a branch of its own to digestPath, as it does --digest, so a new name needs both an
// entry and a branch. The two flags without a value stay out of the list because
// parseRunnerOptions handles them before the lookup.
constexpr std::string_view optionNames[] = {"--frames", "--size",   "--timeline",  "--shot",
                                            "--digest", "--icon",   "--icon-size", "--backdrop",
                                            "--audio",  "--events", "--settings"};

// An unknown word leaves fit as it was.
bool parseBackdrop(std::string_view word, BackdropFit& fit) {
    if (word == "classic" || word == "wide") {
        fit = word == "wide" ? BackdropFit::wide : BackdropFit::classic;
        return true;
    }
    return false;
}

// Stores one option's value. A single-valued option given twice keeps the later value, while
// --shot adds to a list. A null value means that the name was the last word of the line.
bool parseOption(std::string_view name, const char* value, RunnerOptions& options,
                 std::string& error) {
    // The name is looked up before the value is tested, so a misspelt option at the end of the
    // line is reported as unknown rather than as lacking a value.
    if (std::find(std::begin(optionNames), std::end(optionNames), name) == std::end(optionNames)) {
        error = "unknown option " + std::string(name) + " (see --help)";
        return false;
    }
    if (value == nullptr) {
        error = std::string(name) + " needs a value";
        return false;
    }
    if (name == "--frames") {
        // A negative count must not get through: frames starts at -1, and parseRunnerOptions reads
        // a negative count as --frames not given.
        if (!parseInt(value, options.frames) || options.frames < 0) {
            error = "--frames takes a whole number from 0 up, not \"" + std::string(value) + "\"";
            return false;
        }
    } else if (name == "--size") {
        if (!parseSize(value, options.width, options.height)) {
            error = "--size takes WIDTHxHEIGHT, each 1.." + std::to_string(largestSide) +
                    ", not \"" + std::string(value) + "\"";
            return false;
        }
    } else if (name == "--timeline") {
        options.timelinePath = value;
    } else if (name == "--shot") {
        ScreenshotRequest shot;
        if (!parseShot(value, shot)) {
            error = "--shot takes FRAME=PATH.png, not \"" + std::string(value) + "\"";
            return false;
        }
        options.shots.push_back(shot);
    } else if (name == "--icon") {
        options.iconPath = value;
    } else if (name == "--icon-size") {
        if (!parseInt(value, options.iconSize) || options.iconSize < smallestIconSize ||
            options.iconSize > largestIconSize) {
            error = "--icon-size takes " + std::to_string(smallestIconSize) + ".." +
                    std::to_string(largestIconSize) + ", not \"" + std::string(value) + "\"";
            return false;
        }
    } else if (name == "--backdrop") {
        if (!parseBackdrop(value, options.render.backdrop)) {
            error = "--backdrop takes classic or wide, not \"" + std::string(value) + "\"";
            return false;
        }
        // The fit alone cannot tell a given "classic" from the default, so the flag records that
        // the option was there; readRunnerSettings needs it to decide whose backdrop holds.
        options.backdropGiven = true;
    } else if (name == "--audio") {
        options.audioPath = value;
    } else if (name == "--events") {
        options.eventsPath = value;
    } else if (name == "--settings") {
        options.settingsPath = value;
    } else {
        // What remains of the listed names here is --digest.
        options.digestPath = value;
    }
    return true;
}

// Runs after the whole line is parsed, when the frame count is final. With --frames 10 a shot of
// frame 10 passes and one of frame 11 fails; with --frames 0 no shot can pass, since shots count
// from 1.
bool checkShots(const RunnerOptions& options, std::string& error) {
    for (const ScreenshotRequest& shot : options.shots) {
        if (shot.frame < 1 || shot.frame > options.frames) {
            error = "--shot " + std::to_string(shot.frame) + "=" + shot.path +
                    ": the frame must be 1.." + std::to_string(options.frames);
            return false;
        }
    }
    return true;
}

} // namespace

bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions& options,
                        std::string& error) {
    // --help anywhere asks for the usage, even where a value would stand: it is never a name.
    if (cli::asksForHelp(argc, argv)) {
        // Help ends the parsing with success before any other word is looked at, so the caller
        // must test help before using the other fields, which keep what they held.
        options.help = true;
        return true;
    }
    // Every other option but --music and --logic-only takes the word after it.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--music" || name == "--logic-only") {
            (name == "--music" ? options.music : options.logicOnly) = true;
            // A flag uses up one word but the loop steps by two, so the index goes back one first:
            // a flag at 3 makes it 2, and the next name is read at 4.
            --i;
            continue;
        }
        // The next word is the value whatever it looks like: in "--timeline --music" the second
        // word is the timeline's path and does not turn the music on.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!parseOption(name, value, options, error)) {
            return false;
        }
    }
    // Drawing the icon plays no frames, so --icon lifts the need for a count.
    if (options.frames < 0 && options.iconPath.empty()) {
        error = "--frames N is required (see --help)";
        return false;
    }
    // The combinations are tested after the loop, so --music may stand before the --audio it
    // depends on.
    if (options.music && options.audioPath.empty()) {
        error = "--music needs --audio PATH.wav";
        return false;
    }
    if (options.logicOnly && !options.shots.empty()) {
        error = "--shot needs the frames drawn: leave out --logic-only";
        return false;
    }
    return checkShots(options, error);
}

bool readRunnerSettings(RunnerOptions& options, std::string& error) {
    // Without a settings file, settings and render keep their defaults, with any backdrop already
    // stored by --backdrop.
    if (options.settingsPath.empty()) {
        return true;
    }
    std::error_code fault;
    SettingsLocation location;
    // The overload with an error code makes a failed lookup return false instead of throwing. The
    // path must also be shorter than the fixed array in location, because the terminating zero
    // needs a place: an array of N characters takes a path of at most N - 1.
    if (!std::filesystem::is_regular_file(options.settingsPath, fault) ||
        options.settingsPath.size() >= location.file.size()) {
        error = "the settings " + options.settingsPath + " is not a file";
        return false;
    }
    // The extra byte is the terminating zero, for which the length test above kept room.
    std::memcpy(location.file.data(), options.settingsPath.c_str(),
                options.settingsPath.size() + 1);
    location.known = true;
    options.settings = loadSettings(location);
    // The next assignment replaces the render options as a whole, backdrop included, so the fit
    // from the command line is put aside first. With --backdrop classic and a file that says wide,
    // the result is classic.
    const BackdropFit backdrop = options.render.backdrop;
    options.render = renderOptionsFrom(options.settings);
    if (options.backdropGiven) {
        options.render.backdrop = backdrop;
    }
    return true;
}

// The text is one raw literal, so the limits and defaults written in it, such as 1280x720 and
// 16..256, do not follow the constants and initialisers they describe. Changing one of those means
// changing it here as well.
const char* runnerUsage() {
    return R"(Usage: zelvo3d-headless --frames N [--size WxH] [--timeline FILE]
                        [--shot FRAME=PATH.png]... [--digest PATH.json]
                        [--backdrop classic|wide] [--audio PATH.wav [--music]]
                        [--events PATH.txt] [--settings FILE] [--logic-only]
       zelvo3d-headless --icon PATH.png [--icon-size N]

Plays N frames of Zelvo 3D on an offscreen Mesa context, exactly as the game's frame loop
does: timeline events, then the frame, then the keyboard controls. Pictures are read from
"picture" and "picture1" in the working directory, as the game reads them.

  --frames N            frames to draw; 0 only builds the scene (initScene)
  --size WxH            drawable size in pixels (default 1280x720)
  --timeline FILE       events to apply, one a line, each before its frame is drawn:
                          F down KEY      press KEY (a letter, a digit, LEFT RIGHT UP DOWN,
                                          PAUSE TAB ENTER ESCAPE)
                          F up KEY        release it; on the frame of its press it lets go
                                          after that frame, as a tap does in the window
                          F pointer X Y   move the pointer (screen pixels; held; starts 0 0)
                          F click         one left-button press
                          F reinit        a new rendering context and initScene, as F1 does
                        frames count from 1; '#' starts a comment; a bad line stops the run
                        before anything is drawn, naming its line number; TAB opens the
                        options panel as in the game; what it changes holds for the run but
                        is never saved, and the --audio mix keeps the sound it started with
  --shot FRAME=PATH     write the picture of frame FRAME (1..N) as a PNG; may repeat
  --digest PATH         after the last frame write the game state as JSON; '-' is stdout
  --backdrop FIT        classic (default): the backdrop as designed, black at the sides of a
                        wide view; wide: continued to every edge, as "backdrop = wide" in the
                        settings file gives it; outweighs the backdrop of --settings
  --settings FILE       the player's options from FILE, read as the game reads its settings
                        file: how frames are drawn, how keys repeat, which keys the
                        timeline's keys stand for (its bindings) and, with --audio, the
                        effects, the loop and their volumes; without it every option is at
                        its default and the sound at full volume
  --audio PATH          write the sound of the frames played as a 16-bit stereo 48 kHz WAV:
                        800 sample frames per game frame, from the "sound" folder of the
                        working directory; every effect at full volume unless --settings
                        says otherwise; a paused frame is silent, as the window's sound
                        is; at most 1342177 frames, the most a WAV header counts
  --music               the ambient loop too (with --audio): at full volume, or at the
                        volume of --settings
  --events PATH         write what each frame reported for the sound, one event a line:
                        FRAME KIND CELL, with CELL -1 for events of no cell
  --logic-only          play the frames without drawing them (no context, no pictures),
                        as the game's logic runs them; the state and digest are the same
  --icon PATH           instead of playing, draw the desktop icon as a PNG: the title
                        lettering over the backdrop, or a ring of blocks up to 48 pixels
  --icon-size N         the icon's side in pixels, 16..256 (default 256)
  -h, --help            this text

Exit status: 0 done, 1 the run failed (context, PNG, digest, sound or events), 2 bad options,
timeline or settings file.
)";
}

} // namespace zelvo
