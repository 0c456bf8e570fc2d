/*
 * Draws the uncovered part of a picture as a fan around its middle. The outline is built in
 * fractions of the unit square, then turned into both texture coordinates and points.
 */
#include "engine/scene/RadialProgress.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where a hand at that clockwise angle from twelve meets the edge of the unit square.
Vec2 edgePoint(float angle) {
  // Dividing by the longer component stretches the hand to the edge: 45 degrees gives (1, 1), the
  // top right corner.
  const Vec2 hand{std::sin(radians(angle)), std::cos(radians(angle))};
  return anchor::kCenter + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

RadialProgress::RadialProgress(Shared<SpriteFrame> frame) : frame_(std::move(frame)) {
  setAnchor(anchor::kCenter);
  Node::setContentSize(frame_->size());
}

Shared<RadialProgress> RadialProgress::create(Shared<SpriteFrame> frame) {
  return frame ? make<RadialProgress>(std::move(frame)) : nullptr;
}

void RadialProgress::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

Shared<Action> RadialProgress::progressTo(float seconds, float percentage) {
  return act::changeTo(
      seconds, percentage, [this] { return percentage_; }, [this](float value) { setPercentage(value); });
}

void RadialProgress::draw(Renderer& renderer, const Transform& toWorld) {
  const float sweep = percentage_ * 360 / 100;
  const float direction = reversed_ ? -1 : 1;
  std::vector<Vec2> outline{anchor::kCenter, anchor::kTop};
  // Corners already passed must be on the outline, or the fan would cut across them. At 60 percent
  // the sweep is 216, so 45 and 135 join, and the hand ends at about (0.14, 0).
  for (const float corner : {45.f, 135.f, 225.f, 315.f}) {
    if (corner < sweep) outline.push_back(edgePoint(corner * direction));
  }
  outline.push_back(edgePoint(sweep * direction));

  const Rect& source = frame_->pixelRect();
  const Size texels = frame_->texture()->pixelRect().size;
  std::vector<Vec2> uvs;
  for (Vec2& point : outline) {
    // Texture rows count from the top and points from the bottom, hence the flipped y.
    const Vec2 texel = source.origin + source.size.at({point.x, 1 - point.y});
    uvs.push_back({texel.x / texels.width, texel.y / texels.height});
    point = ownSize().at(point);
  }
  renderer.drawFan(outline, toWorld, displayColor(), frame_->texture(), uvs);
}

}  // namespace engine
