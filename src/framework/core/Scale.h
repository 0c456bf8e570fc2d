// Layout lengths are written for a screen of 1280 by 768; these turn them into points of the real one.
#pragma once

#include "engine/core/Geometry.h"

namespace tarvo {

/// Layout pixels per point. It is 1 until the application sets it at start.
float getScaleCoordinate();
void setScaleCoordinate(float value);

inline float fScale(float length) { return length / getScaleCoordinate(); }
inline engine::Vec2 fScale(float x, float y) { return {fScale(x), fScale(y)}; }
inline engine::Size fScales(float width, float height) { return {fScale(width), fScale(height)}; }
inline engine::Rect fScales(const engine::Rect& rect) {
  return {fScale(rect.origin.x, rect.origin.y), fScales(rect.size.width, rect.size.height)};
}

inline engine::Vec2 fScale(engine::Vec2 point) { return fScale(point.x, point.y); }
inline engine::Size fScales(engine::Size size) { return fScales(size.width, size.height); }

}  // namespace tarvo
