#include "state_digest.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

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
    out << std::string_view(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
}

// One field of the record: either an integer or a real.
struct Field {
    const char* name;
    int GameState::*integer;
    float GameState::*real;
};

constexpr Field intField(const char* name, int GameState::*field) { return {name, field, nullptr}; }
constexpr Field realField(const char* name, float GameState::*field) {
    return {name, nullptr, field};
}

// The order replays have always been compared in.
constexpr std::array<Field, 17> digestFields{{
    intField("level", &GameState::level),
    intField("textureSet", &GameState::textureSet),
    intField("targetCount", &GameState::targetCount),
    intField("pieceHeight", &GameState::pieceHeight),
    intField("pieceCell", &GameState::pieceCell),
    intField("cursorCell", &GameState::cursorCell),
    intField("hitFlash", &GameState::hitFlash),
    intField("regenPending", &GameState::regenPending),
    intField("fallTimer", &GameState::fallTimer),
    realField("fallDelay", &GameState::fallDelay),
    intField("inputTimer", &GameState::inputTimer),
    intField("clickMode", &GameState::clickMode),
    realField("cameraYaw", &GameState::cameraYaw),
    realField("cameraPitch", &GameState::cameraPitch),
    realField("decorSpin", &GameState::decorSpin),
    realField("lastMouseX", &GameState::lastMouseX),
    realField("lastMouseY", &GameState::lastMouseY),
}};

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

std::array<int, 5> countCodes(const Layer& layer) {
    std::array<int, 5> counts{};
    for (const CellCode code : layer) {
        if (code >= Empty && code <= RingBlock) {
            ++counts[static_cast<std::size_t>(code)];
        }
    }
    return counts;
}

} // namespace

void writeStateDigest(std::ostream& out, const GameState& state, int frames, std::uint64_t trail,
                      const EventCounts* eventCounts) {
    out << "{\n  \"frames\": " << frames << ",\n";
    for (const Field& f : digestFields) {
        out << "  \"" << f.name << "\": ";
        if (f.integer != nullptr) {
            out << state.*f.integer;
        } else {
            writeReal(out, state.*f.real);
        }
        out << ",\n";
    }
    writeArray(out, "landedCounts", countCodes(state.board.landedLayer), false);
    writeArray(out, "landedLayer", state.board.landedLayer, false);
    writeArray(out, "markLayer", state.board.markLayer, false);
    out << "  \"randomState\": " << state.randomState << ",\n";
    for (int height = 1; height <= fallLayerCount; ++height) {
        const std::string name = "fallLayer" + std::to_string(height);
        writeArray(out, name.c_str(), layerAtHeight(state.board, height), false);
    }
    if (eventCounts != nullptr) {
        writeArray(out, "eventCounts", *eventCounts, false);
    }
    std::array<char, 17> hex{};
    std::to_chars(hex.data(), hex.data() + 16, trail, 16);
    out << "  \"trail\": \"" << hex.data() << "\"\n}\n";
}

} // namespace zelvo
