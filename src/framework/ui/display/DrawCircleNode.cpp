#include "framework/ui/display/DrawCircleNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace tarvo {
namespace {

constexpr int kSegments = 50;

}  // namespace

void DrawCircleNode::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
  const float radius = std::max(std::min({borderRadius_, width() / 2, height() / 2}), 0.0f);
  renderer.fillRect({{0, radius}, {width(), height() - 2 * radius}}, toWorld, drawColor_);
  if (radius == 0) return;
  renderer.fillRect({{radius, 0}, {width() - 2 * radius, height()}}, toWorld, drawColor_);
  for (const float x : {radius, width() - radius}) {
    for (const float y : {radius, height() - radius}) {
      renderer.fillCircle({x, y}, radius, kSegments, toWorld, drawColor_);
    }
  }
}

}  // namespace tarvo
