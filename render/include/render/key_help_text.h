// The key-help panel as lettering, for a player whose keys are not the ones its mesh names: the
// same lines with the bound keys, drawn where the mesh stands and as large, over the finished
// picture.
#pragma once

#include "assets/context_resources.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zelvo {

constexpr std::size_t keyHelpLineCount = 7;    // the heading and six lines, as the mesh has
constexpr std::size_t keyHelpLineLength = 160; // bytes: four long key names on each side

struct KeyHelpText {
    bool shown = false; // false: the mesh is drawn, as designed
    std::array<std::array<char, keyHelpLineLength>, keyHelpLineCount> lines{};
    std::array<std::size_t, keyHelpLineCount> lengths{};

    std::string_view line(std::size_t i) const { return {lines[i].data(), lengths[i]}; }
    bool operator==(const KeyHelpText&) const = default;
};

// Where the lettering goes on the drawable (pixels, y downwards): the mesh's box as the current
// projection and viewport show it, and the em of its lines. Needs a current context.
struct KeyHelpLayout {
    int left, top, width, height;
    int headingSize, lineSize; // pixels
    std::array<int, keyHelpLineCount> lineTop;
};

KeyHelpLayout keyHelpLayout(const KeyHelpText& text, int viewWidth);

// From the eye-space identity, after the scene: the lines centred on the mesh's place.
void drawKeyHelpText(const KeyHelpText& text, const ContextResources& resources);

} // namespace zelvo
