// The steps of a bake, each in a file under steps/.
#pragma once

#include "bake/Bakery.h"

namespace bake {

void bakeBallMesh(Bakery& bakery);
void bakeFonts(Bakery& bakery);
void bakePictures(Bakery& bakery);
void bakeSkeletons(Bakery& bakery);
void bakeSounds(Bakery& bakery);
void bakeTexts(Bakery& bakery);

/// Runs every step and clears away what is stale.
void bakeAll(Bakery& bakery);

}  // namespace bake
