/*
 * Passes a listener's touches to a widget's onLogic handlers while letting an ancestor take the
 * touch over. Each event is first offered through transferTouchEvent; when the answer first turns
 * true, the widget gets one onLogicCancelled. The flags and measurements belong to the current
 * touch, and startMeasuring resets them when the next one is claimed.
 */
#include "framework/ui/controls/TouchInterface.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "framework/core/EventNames.h"
#include "framework/core/Scale.h"

namespace tarvo {
namespace {

/// A shorter drag has no direction yet.
constexpr float kDirectionDistance = 10;  // layout units

}  // namespace

using engine::Touch;

TouchInterface::TouchInterface() { setListener(std::make_unique<engine::TouchListener>()); }

void TouchInterface::setListener(std::unique_ptr<engine::TouchListener> listener) {
  listener_ = std::move(listener);
  // The handlers are virtual and looked up when a touch arrives, so setting this up in the
  // constructor still reaches the derived widget's overrides.
  listener_->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
  listener_->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
  listener_->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
  listener_->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void TouchInterface::startMeasuring(const Touch& touch) {
  beginLocation_ = touch.location;
  maxMoveDist_ = 0;
  dragType_ = Direction::None;
  destroyTouch_ = false;
  transferred_ = false;
}

void TouchInterface::measure(const Touch& touch) {
  const engine::Vec2 drag = touch.location - beginLocation_;
  maxMoveDist_ = std::max(maxMoveDist_, drag.length());
  // The greatest distance never shrinks, and the direction stays once set. At a scale of 1, a drag
  // of 3 by 4 is too short, 8 by 7 is horizontal, and an equal 8 by 8 counts as vertical.
  if (dragType_ == Direction::None && maxMoveDist_ >= fScale(kDirectionDistance)) {
    dragType_ = std::abs(drag.x) > std::abs(drag.y) ? Direction::Horizontal : Direction::Vertical;
  }
}

bool TouchInterface::onTouchBegan(const Touch& touch) {
  if (!isShow() || node()->opacity() == 0 || !onLogicBegan(touch)) return false;
  // Must come before the offer, which may set destroyTouch_; resetting later would lose that. It
  // comes after onLogicBegan, which therefore still sees the previous touch's measurements.
  startMeasuring(touch);
  const bool taken = transferTouchEvent(touch, *this);
  if (taken || destroyTouch_) onLogicCancelled(touch);
  transferred_ = taken;
  // True even when an ancestor took the touch, so that later events keep coming here and can be
  // passed on.
  return true;
}

void TouchInterface::onTouchMoved(const Touch& touch) {
  if (destroyTouch_) return;
  measure(touch);
  if (!processTouchEvent(touch)) onLogicMoved(touch);
}

void TouchInterface::onTouchEnded(const Touch& touch) {
  engine::events::announce(eventName::kEditboxNoTouchEvent);
  if (!destroyTouch_ && !processTouchEvent(touch)) onLogicEnded(touch);
}

void TouchInterface::onTouchCancelled(const Touch& touch) {
  if (!destroyTouch_ && !processTouchEvent(touch)) onLogicCancelled(touch);
}

bool TouchInterface::processTouchEvent(const Touch& touch) {
  // The ancestor drives itself from these events, so it gets them after a take-over too.
  const bool taken = transferTouchEvent(touch, *this);
  // True just once for a touch. Afterwards the onLogic handlers are called again, and
  // isTransferred tells them that the touch is gone.
  if (transferred_ || !taken) return false;
  transferred_ = true;
  onLogicCancelled(touch);
  return true;
}

bool TouchInterface::offerToAncestor(const Touch& touch, TouchInterface& sender) {
  for (engine::Shared<engine::Node> above = node()->parent(); above; above = above->parent()) {
    if (auto* ancestor = dynamic_cast<TouchInterface*>(above.get())) {
      // The nearest touchable ancestor alone decides, including whether to pass the offer further
      // up; the sender stays the widget that was first touched.
      return ancestor->transferTouchEvent(touch, sender);
    }
  }
  return false;
}

}  // namespace tarvo
