// Every display-list number the game uses, in one place. The numbers are fixed and used without
// reserving them: the models' lists are compiled once per rendering context, the others are
// recorded anew in every frame.
#pragma once

#include <algorithm>
#include <array>

namespace zelvo {

// The models, compiled once per context.
constexpr unsigned int titleTextList = 12;
constexpr unsigned int keyHelpTextList = 13;
constexpr unsigned int ornamentList = 14;
constexpr unsigned int controlHintTextList = 16;
constexpr unsigned int targetPostList = 18;
constexpr unsigned int newGameTextList = 23;
constexpr unsigned int englishKeyHelpTextList = 43;
constexpr unsigned int englishNewGameTextList = 44;
constexpr unsigned int englishControlHintTextList = 45;

// Recorded in every frame.
constexpr unsigned int floorTileList = 1;
constexpr unsigned int slabList = 22;
constexpr unsigned int cubeList = 34;
constexpr unsigned int plankList = 35;
constexpr unsigned int tiltedCubeList = 36;

constexpr std::array<unsigned int, 14> everyListNumber{titleTextList,
                                                       keyHelpTextList,
                                                       ornamentList,
                                                       controlHintTextList,
                                                       targetPostList,
                                                       newGameTextList,
                                                       englishKeyHelpTextList,
                                                       englishNewGameTextList,
                                                       englishControlHintTextList,
                                                       floorTileList,
                                                       slabList,
                                                       cubeList,
                                                       plankList,
                                                       tiltedCubeList};

constexpr bool allDistinct(std::array<unsigned int, everyListNumber.size()> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end() &&
           numbers.front() != 0;
}

// Two lists under one number would overwrite each other, and 0 is no list at all.
static_assert(allDistinct(everyListNumber), "every display list needs its own number");

} // namespace zelvo
