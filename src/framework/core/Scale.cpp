/*
 * Holds the one divisor that `fScale` and `fScales` read at each call.
 */
#include "framework/core/Scale.h"

namespace tarvo {
namespace {

float scaleCoordinate = 1;

}  // namespace

float getScaleCoordinate() { return scaleCoordinate; }

void setScaleCoordinate(float value) { scaleCoordinate = value; }

}  // namespace tarvo
