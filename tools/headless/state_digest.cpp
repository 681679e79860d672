/*
 * Writes a game state as one JSON object in a fixed order, so that two digests can be compared as
 * text. Single fields come from forEachStateField, and the overloads of writeValue pick the JSON
 * form by type; layers, counts and held keys go through writeArray. The trail closes the object,
 * which is why the entries before it end in a comma.
 */
#include "state_digest.h"

#include "game/state_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

namespace {

// Shortest text that reads back as the same float; JSON has no infinities, so those are null.
void writeReal(std::ostream& out, float value) {
    if (!std::isfinite(value)) {
        out << "null";
        return;
    }
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    out << std::string_view(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
}

void writeValue(std::ostream& out, int value) { out << value; }
void writeValue(std::ostream& out, float value) { writeReal(out, value); }
void writeValue(std::ostream& out, bool value) { out << (value ? "true" : "false"); }

// The separator is empty before the first value and a comma afterwards, so an empty list gives
// "[]" and 1, 2 gives "[1,2]". Pass last as true just for the object's final entry, as JSON allows
// no comma there.
template <typename Values>
void writeArray(std::ostream& out, const char* name, const Values& values, bool last) {
    out << "  \"" << name << "\": [";
    const char* separator = "";
    for (const auto value : values) {
        out << separator << value;
        separator = ",";
    }
    out << (last ? "]\n" : "],\n");
}

// A code outside Empty..RingBlock is skipped rather than used as an index, so the counts then add
// up to less than the layer's size.
std::array<int, 5> countCodes(const Layer& layer) {
    std::array<int, 5> counts{};
    for (const CellCode code : layer) {
        if (code >= Empty && code <= RingBlock) {
            ++counts[static_cast<std::size_t>(code)];
        }
    }
    return counts;
}

// The codes of the keys the key table holds down, lowest first.
std::vector<int> heldKeys(const GameState& state) {
    std::vector<int> codes;
    for (int code = 0; code < keyCount; ++code) {
        if (state.keys[static_cast<std::size_t>(code)]) {
            codes.push_back(code);
        }
    }
    return codes;
}

} // namespace

void writeStateDigest(std::ostream& out, const GameState& state, int frames, std::uint64_t trail,
                      const EventCounts* eventCounts) {
    out << "{\n  \"frames\": " << frames << ",\n";
    forEachStateField(state, [&out](const char* name, const auto& value) {
        out << "  \"" << name << "\": ";
        writeValue(out, value);
        out << ",\n";
    });
    writeArray(out, "landedCounts", countCodes(state.board.landedLayer), false);
    writeArray(out, "landedLayer", state.board.landedLayer, false);
    writeArray(out, "markLayer", state.board.markLayer, false);
    out << "  \"randomState\": " << state.randomState << ",\n";
    for (int height = 1; height <= fallLayerCount; ++height) {
        const std::string name = "fallLayer" + std::to_string(height);
        writeArray(out, name.c_str(), layerAtHeight(state.board, height), false);
    }
    writeArray(out, "keysDown", heldKeys(state), false);
    // Without counts the key is left out altogether, not written as an empty list.
    if (eventCounts != nullptr) {
        writeArray(out, "eventCounts", *eventCounts, false);
    }
    // A 64-bit value takes at most 16 hex digits, and the zeroed 17th place ends the string. There
    // are no leading zeros: 255 gives "ff". The quotes keep JSON readers that hold numbers as
    // doubles from rounding it.
    std::array<char, 17> hex{};
    std::to_chars(hex.data(), hex.data() + 16, trail, 16);
    out << "  \"trail\": \"" << hex.data() << "\"\n}\n";
}

} // namespace zelvo
