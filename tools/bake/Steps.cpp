/*
 * Runs the steps one after another on one `Bakery`, then `finish`, which is reached only if none
 * throws.
 */
#include "bake/Steps.h"

namespace bake {
namespace {

constexpr void (*kSteps[])(Bakery&) = {
    bakeBallMesh,   //
    bakeFonts,      //
    bakeGameData,   //
    bakePictures,   //
    bakeSkeletons,  //
    bakeSounds,     //
    bakeTexts,      //
};

}  // namespace

void bakeAll(Bakery& bakery) {
  for (const auto step : kSteps) step(bakery);
  bakery.finish();
}

}  // namespace bake
