// The two backdrops of each folder. The game draws a backdrop with the picture's columns (s)
// running up the screen and its rows (t) running to the right, so each scene is painted in
// screen terms and turned into the picture on the way.
#pragma once

#include "canvas.h"

namespace zelvo::art {

void paintGardenMorning(Canvas& canvas); // misty jade hills under a pale morning sky
void paintGardenDusk(Canvas& canvas);    // violet dusk, crescent moon, hills in silhouette
void paintSeaNight(Canvas& canvas);      // moonlit sea under a starry indigo sky
void paintSeaDawn(Canvas& canvas);       // rose dawn over a calm sea

} // namespace zelvo::art
