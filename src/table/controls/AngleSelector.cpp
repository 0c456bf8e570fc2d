/*
 * Draws the dial and keeps the angle, the needle and the label in step. A touch is turned into an
 * angle about the pivot and passed to the float overload, which setAngle and reset also go
 * through. That overload does not clamp, so its callers must stay within 0 to 90.
 */
#include "table/controls/AngleSelector.h"

#include <algorithm>

#include "framework/core/Format.h"
#include "framework/ui/Factories.h"

namespace kavo {
namespace {

constexpr engine::Vec2 kPivot{50, 50};  // layout units
constexpr engine::Vec2 kNeedleAnchor{0.03133159f, 0.5f};
constexpr float kUpright = 90;

}  // namespace

using tarvo::fScale;

engine::Vec2 AngleSelector::getPivot() { return fScale(kPivot); }

engine::Shared<engine::Sprite> AngleSelector::getCenterBackground() {
  return engine::Sprite::create("table_dogoc.png");
}

bool AngleSelector::addAnchorNode() {
  tarvo::addSprite(this, "table_dogoc_1.png", getPivot());
  needle_ = tarvo::addSprite(this, "table_dogoc_2.png", getPivot(), kNeedleAnchor).get();
  label_ = tarvo::addLabel(
               this, "0", fScale(435, 440),
               {.size = fScale(60), .anchor = engine::anchor::kRight, .align = engine::TextAlign::Right})
               .get();
  return needle_ && label_;
}

void AngleSelector::updateValue(engine::Vec2 point) {
  const engine::Vec2 fromPivot = point - getPivot();
  // Left of the pivot counts as upright. Without that test a touch to the lower left, at about
  // -135 degrees, would clamp to 0 and drop the needle flat.
  updateValue(fromPivot.x <= 0 ? kUpright : std::clamp(engine::degrees(fromPivot.angle()), 0.f, kUpright));
}

void AngleSelector::updateValue(float degrees) {
  angle_ = degrees;
  needle_->setRotation(-degrees);
  label_->setString(tarvo::formatText("%.0f", degrees));
}

}  // namespace kavo
