// The steps of a bake, each in a file under steps/.
#pragma once

#include "bake/Bakery.h"

namespace bake {

void bakeBallMesh(Bakery& bakery);
void bakeFonts(Bakery& bakery);
void bakeGameData(Bakery& bakery);
void bakePictures(Bakery& bakery);
void bakeSkeletons(Bakery& bakery);
void bakeSounds(Bakery& bakery);
void bakeTexts(Bakery& bakery);

/// Part of `bakeGameData`, which needs the versions of the seasons that this returns.
std::vector<int> bakeSeasons(Bakery& bakery);

/// Runs every step and clears away what is stale.
void bakeAll(Bakery& bakery);

}  // namespace bake
