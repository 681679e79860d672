// Every display-list number the game uses, in one place. The numbers are fixed and used without
// reserving them: the models' lists are compiled once per rendering context, the others are
// recorded anew in every frame.
#pragma once

#include "assets/meshdata/mesh_catalogue.h"

#include <algorithm>
#include <array>

namespace zelvo {

// The models' lists, compiled once per context, are numbered in the mesh catalogue.

// Recorded in every frame.
constexpr unsigned int floorTileList = 1;
constexpr unsigned int slabList = 22;
constexpr unsigned int cubeList = 34;
constexpr unsigned int plankList = 35;
constexpr unsigned int tiltedCubeList = 36;

constexpr std::array<unsigned int, 5> frameListNumbers{floorTileList, slabList, cubeList, plankList,
                                                       tiltedCubeList};

constexpr auto everyListNumber = [] {
    std::array<unsigned int, meshCatalogue.size() + frameListNumbers.size()> numbers{};
    auto next = numbers.begin();
    for (const MeshEntry& mesh : meshCatalogue) {
        *next++ = mesh.list;
    }
    std::copy(frameListNumbers.begin(), frameListNumbers.end(), next);
    return numbers;
}();

constexpr bool allDistinct(std::array<unsigned int, everyListNumber.size()> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end() &&
           numbers.front() != 0;
}

// Two lists under one number would overwrite each other, and 0 is no list at all.
static_assert(allDistinct(everyListNumber), "every display list needs its own number");

} // namespace zelvo
