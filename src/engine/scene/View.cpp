/*
 * Maps between the game's points, counted from the bottom left, and surface pixels, counted from
 * the top left.
 */
#include "engine/scene/View.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {

float View::pixelsPerPoint() const {
  if (!isOpen()) return 1;
  return std::min(frameSize_.width / designSize().width, frameSize_.height / designSize().height);
}

// With a 1000 by 600 surface and a 400 by 300 design, the scale is min(2.5, 2) = 2, the size 800
// by 600 and the origin (100, 0).
Rect View::viewport() const {
  const Size exact = designSize() * pixelsPerPoint();
  const Size size{std::round(exact.width), std::round(exact.height)};
  const Vec2 margin = frameSize_.center() - size.center();
  return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Vec2 View::pointAt(Vec2 pixel) const {
  return (Vec2{pixel.x, frameSize_.height - pixel.y} - viewport().origin) / pixelsPerPoint();
}

Vec2 View::pixelAt(Vec2 point) const {
  const Vec2 pixel = point * pixelsPerPoint() + viewport().origin;
  return {pixel.x, frameSize_.height - pixel.y};
}

View& view() { return immortal<View>(); }

}  // namespace engine
