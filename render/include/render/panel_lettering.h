// The key-help panel, the control hint and the new-game panel's text as lettering, for a player
// whose keys are not the ones their meshes name: the same lines with the bound keys, drawn where
// the mesh stands and as large, over the finished picture.
#pragma once

#include "assets/context_resources.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zelvo {

constexpr std::size_t letteringLineCount = 7;    // the most a panel has: the key help's seven
constexpr std::size_t letteringLineLength = 160; // bytes: four long key names on each side

enum class LetteredPanel { keyHelp, controlHint, newGame };

struct PanelLettering {
    bool shown = false; // false: the mesh is drawn, as designed
    std::size_t lineCount = 0;
    std::array<std::array<char, letteringLineLength>, letteringLineCount> lines{};
    std::array<std::size_t, letteringLineCount> lengths{};

    std::string_view line(std::size_t i) const { return {lines[i].data(), lengths[i]}; }
    bool operator==(const PanelLettering&) const = default;
};

// Where the lettering goes on the drawable (pixels, y downwards): the mesh's box as the current
// projection and viewport show it, and the em of its lines. Needs a current context.
struct LetteringLayout {
    int left, top, width, height;
    int headingSize, lineSize; // pixels
    std::array<int, letteringLineCount> lineTop;
};

LetteringLayout letteringLayout(LetteredPanel panel, const PanelLettering& text, int viewWidth);

// From the eye-space identity, after the scene: the lines centred on the mesh's place.
void drawPanelLettering(LetteredPanel panel, const PanelLettering& text,
                        const ContextResources& resources);

} // namespace zelvo
