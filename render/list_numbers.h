// Display lists recorded anew in every frame. The numbers are fixed and used without reserving
// them, next to the mesh lists compiled once per context.
#pragma once

namespace zelvo {

constexpr unsigned int floorTileList = 1;
constexpr unsigned int boardList = 21;
constexpr unsigned int slabList = 22;
constexpr unsigned int cubeList = 34;
constexpr unsigned int plankList = 35;
constexpr unsigned int tiltedCubeList = 36;

} // namespace zelvo
