// The digest names every field, counts the landed codes, and replays through the real frame loop
// agree with what the game does frame by frame.
#include "game/game_state.h"
#include "game/state_fields.h"
#include "tools/headless/headless_run.h"
#include "tools/headless/state_digest.h"
#include "tools/headless/state_trail.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <unistd.h>

namespace zelvo {

namespace {

// The text of a field's value, up to the comma or line end that closes it.
std::string field(const std::string& json, const std::string& name) {
    // The closing quote belongs to the search key, so looking for fallLayer1 cannot stop at
    // fallLayer10.
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = json.find(key);
    if (at == std::string::npos) {
        return "<missing>";
    }
    const std::size_t start = at + key.size();
    // An array contains commas itself, so it is taken up to and including its bracket; other
    // values end before the comma or line end. A string value keeps its quotes.
    const std::size_t end =
        json[start] == '[' ? json.find(']', start) + 1 : json.find_first_of(",\n", start);
    return json.substr(start, end - start);
}

// Counts the commas and adds one. The size test is for the empty array, whose two characters hold
// no comma but would otherwise count as one entry.
int arrayLength(const std::string& array) {
    return array.size() < 3 ? 0 : static_cast<int>(std::count(array.begin(), array.end(), ',')) + 1;
}

// The landedCounts value follows from the cells set here: six of the 785 entries are not empty,
// which leaves 779 zeros, then one 1, two 2s, one Target (3) and one RingBlock (4). These add up
// to 784, because the 9 in cell 500 falls into no count. Entry 0 is counted like the rest.
TEST(StateDigest, EveryFieldByItsOwnName) {
    const auto state = std::make_unique<GameState>();
    state->level = 3;
    state->textureSet = 4;
    state->targetCount = 7;
    state->pieceHeight = 9;
    state->pieceCell = 435;
    state->cursorCell = 436;
    state->hitFlash = 12;
    state->regenPending = 1;
    state->fallTimer = 5;
    state->fallDelay = 17.0f;
    state->inputTimer = 2;
    state->clickMode = 5;
    state->cameraYaw = -3.5f;
    state->cameraPitch = 0.1f;
    state->decorSpin = 89999.6f;
    state->lastMouseX = 640.0f;
    state->lastMouseY = 12.0f;
    Layer& landed = state->board.landedLayer;
    landed[0] = RingBlock;
    landed[1] = SingleBlock;
    landed[2] = DoubleBlock;
    landed[3] = DoubleBlock;
    landed[784] = Target;
    landed[500] = 9; // no code: counted nowhere
    state->board.markLayer[784] = 1;
    std::ostringstream out;
    writeStateDigest(out, *state, 250);
    const std::string json = out.str();

    const std::array<std::array<const char*, 2>, 20> expected{{
        {"frames", "250"},
        {"level", "3"},
        {"textureSet", "4"},
        {"targetCount", "7"},
        {"pieceHeight", "9"},
        {"pieceCell", "435"},
        {"cursorCell", "436"},
        {"hitFlash", "12"},
        {"regenPending", "1"},
        {"fallTimer", "5"},
        {"fallDelay", "17"},
        {"inputTimer", "2"},
        {"clickMode", "5"},
        {"cameraYaw", "-3.5"},
        {"cameraPitch", "0.1"},
        {"decorSpin", "89999.6"},
        {"lastMouseX", "640"},
        {"lastMouseY", "12"},
        {"landedCounts", "[779,1,2,1,1]"},
        {"markLayer", "[0,"},
    }};
    for (const auto& [name, value] : expected) {
        // Only as many characters as the expected text has are compared, which lets the long
        // markLayer array be checked by its opening alone; its length and last entry are checked
        // below.
        EXPECT_EQ(field(json, name).substr(0, std::string(value).size()), value) << name;
    }
    EXPECT_EQ(arrayLength(field(json, "landedLayer")), layerEntries);
    EXPECT_EQ(arrayLength(field(json, "markLayer")), layerEntries);
    EXPECT_EQ(field(json, "landedLayer").substr(0, 10), "[4,1,2,2,0");
    // Entry 784 is the last of the layer, so the closing 1 shows that the array is written to its
    // very end.
    EXPECT_EQ(field(json, "markLayer").substr(field(json, "markLayer").size() - 5), ",0,1]");
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

// Every field of the state's table shows under its name with its value, and each one moves the
// trail: a field added to the table cannot be left out of either.
TEST(StateDigest, EveryTableFieldIsWrittenAndFolded) {
    const auto state = std::make_unique<GameState>();
    // Counting up gives each number field a value of its own, so two fields written under each
    // other's names would show. A bool turns true from any nonzero number.
    int next = 2;
    forEachStateField(*state, [&next](const char*, auto& value) {
        value = static_cast<std::remove_reference_t<decltype(value)>>(next++);
    });
    std::ostringstream out;
    writeStateDigest(out, *state, 1);
    const std::string json = out.str();
    const std::uint64_t trail = foldStateTrail(emptyStateTrail, *state);
    // The second walk visits the fields in the same order, so restarting at 2 makes next match the
    // value each field was given.
    next = 2;
    forEachStateField(*state, [&](const char* name, auto& value) {
        using Value = std::remove_reference_t<decltype(value)>;
        const std::string expected = std::is_same_v<Value, bool> ? "true" : std::to_string(next);
        EXPECT_EQ(field(json, name), expected) << name;
        const Value kept = value;
        if constexpr (std::is_same_v<Value, bool>) {
            // A bool has to be flipped, since next + 1000 would turn into true again and leave the
            // trail as it was.
            value = !kept;
        } else {
            value = static_cast<Value>(next + 1000);
        }
        EXPECT_NE(foldStateTrail(emptyStateTrail, *state), trail) << name << " moves the trail";
        // Putting the value back means that each fold differs from the first trail by one field
        // only; without this, an earlier change could hide a field that the trail leaves out.
        value = kept;
        ++next;
    });
    // All the table's fields have their first values again, so the two held keys are the only
    // reason for the trail to differ. The digest lists the indexes of the keys that are down, not
    // the whole table.
    state->keys[37] = true;
    state->keys[200] = true;
    std::ostringstream held;
    writeStateDigest(held, *state, 1);
    EXPECT_EQ(field(held.str(), "keysDown"), "[37,200]");
    EXPECT_NE(foldStateTrail(emptyStateTrail, *state), trail) << "a held key moves the trail";
}

// The fall layers are written bottom up under their heights, the random state as a plain number
// and the trail as hex; a trail changes with any field it folds, wherever in the run.
TEST(StateDigest, FallLayersRandomStateAndTrail) {
    const auto state = std::make_unique<GameState>();
    // This number is above 2147483647, the largest signed 32-bit value, so writing it as a signed
    // int would show it as negative.
    state->randomState = 4000000000u;
    layerAtHeight(state->board, 1)[3] = SingleBlock;
    layerAtHeight(state->board, 10)[784] = DoubleBlock;
    std::ostringstream out;
    writeStateDigest(out, *state, 1, 0xab12ull);
    const std::string json = out.str();
    EXPECT_EQ(field(json, "randomState"), "4000000000");
    EXPECT_EQ(field(json, "fallLayer1").substr(0, 9), "[0,0,0,1,");
    EXPECT_EQ(field(json, "fallLayer10").substr(field(json, "fallLayer10").size() - 5), ",0,2]");
    EXPECT_EQ(arrayLength(field(json, "fallLayer5")), layerEntries);
    // Ten layers are written, so the one after the last must be absent.
    EXPECT_EQ(field(json, "fallLayer11"), "<missing>");
    EXPECT_EQ(field(json, "trail"), "\"ab12\"");

    const std::uint64_t start = foldStateTrail(emptyStateTrail, *state);
    EXPECT_EQ(foldStateTrail(emptyStateTrail, *state), start) << "the same state folds the same";
    // Only the stored block moves in the copy, while pieceHeight stays the same, so the trail can
    // differ only if it folds the contents and position of the fall layers.
    const auto moved = std::make_unique<GameState>(*state);
    layerAtHeight(moved->board, 10)[784] = Empty;
    layerAtHeight(moved->board, 9)[784] = DoubleBlock;
    EXPECT_NE(foldStateTrail(emptyStateTrail, *moved), start) << "a block one layer lower";
    // Folding the same state onto its own trail must still change it; otherwise a run with an
    // extra unchanged frame would end with the same trail.
    EXPECT_NE(foldStateTrail(start, *state), start) << "every frame leaves its mark";
}

// Runs the real frame loop on offscreen Mesa and reads its digest back.
std::string replay(int frames, const std::string& timelineText) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // digest file.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zelvo-digest-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    RunnerOptions options;
    options.frames = frames;
    options.logicOnly = true;
    options.digestPath = (dir / "digest.json").string();
    Timeline timeline;
    std::string error;
    // The checks here are EXPECT because GoogleTest's ASSERT macros need a function that returns
    // void. If the run writes no digest, the text comes back empty and field() answers <missing>.
    EXPECT_TRUE(parseTimeline(timelineText, timeline, error)) << error;
    std::ostringstream err;
    EXPECT_EQ(runHeadless(options, timeline, err), 0) << err.str();
    std::ostringstream json;
    // The stream is a temporary that closes at the end of this statement, so the file is no longer
    // open when the directory is removed.
    json << std::ifstream(options.digestPath).rdbuf();
    std::filesystem::remove_all(dir);
    return json.str();
}

TEST(HeadlessReplay, FrameLoopOrderShowsInTheDigest) {
    struct Case {
        const char* what;
        int frames;
        const char* timeline;
        const char* name;
        const char* value;
    };
    // The spin grows by 0.4 a frame: five frames give 2, and a restart before frame 5 leaves one
    // step. O turns the camera 3 degrees at every fifth use, so frames 5 and 10 give 6, and a
    // release at frame 6 leaves 3. In the last case N brings the shared counter to 8 in frames 1
    // to 8, and Y in frame 9 is the ninth use, which changes the texture set from 2 to 3. Had Y
    // stayed down, frame 18 would have changed it again.
    const std::array<Case, 8> cases{{
        {"no frame still builds the scene", 0, "", "decorSpin", "0"},
        {"no frame still deals the first board", 0, "", "landedCounts", "[689,0,23,8,65]"},
        {"one spin step per frame", 5, "", "decorSpin", "2"},
        {"reinit restarts the state before its frame", 5, "5 reinit", "decorSpin", "0.4"},
        {"the pointer is read in the frame", 2, "2 pointer 300 40", "lastMouseX", "300"},
        {"the camera key acts after each frame, every fifth use", 10, "1 down O\n", "cameraYaw",
         "6"},
        {"a released key stops acting", 10, "1 down O\n6 up O\n", "cameraYaw", "3"},
        {"a key down and up on one frame acts in that frame only", 20,
         "1 down N\n9 up N\n9 down Y\n9 up Y\n", "textureSet", "3"},
    }};
    // Each case runs a whole replay of its own, so no state passes from one to the next, and here
    // the field must match in full and not just at its start.
    for (const Case& c : cases) {
        EXPECT_EQ(field(replay(c.frames, c.timeline), c.name), c.value) << c.what;
    }
}

} // namespace

} // namespace zelvo
