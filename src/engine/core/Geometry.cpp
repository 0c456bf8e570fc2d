/*
 * Works out rectangles from their edges and transforms from their two axes and offset.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  // Without the clamp, rectangles that don't meet would get a negative size: spans 0 to 2 and 5 to
  // 6 give 2 - 5 = -3, held at 0.
  return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Rect::unionWith(const Rect& other) const {
  const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
  return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
}

Transform Transform::from(Vec2 position, float rotation, Vec2 scale) {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(radians(rotation));
  const float sine = std::sin(radians(rotation));
  // At 90 degrees the x axis becomes (0, -1), pointing down, which is a clockwise turn with y up.
  return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  // An axis that points left or down moves the low corner by its negative part, since the mapped
  // origin is then no longer the lowest corner.
  const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                 std::min(across.y, 0.f) + std::min(up.y, 0.f)};
  return {apply(rect.origin) + low,
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = 1e9f;
  const float determinant = xAxis.cross(yAxis);
  if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
  Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // With scale 2 and offset (10, 0) the inverse axes halve, so the offset becomes (-5, 0).
  result.offset = -result.applyToDirection(offset);
  return result;
}

}  // namespace engine
