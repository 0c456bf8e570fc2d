// Touches on the cloth: they turn the cue, or carry the cue ball while it is in hand.
#include "framework/core/Scale.h"
#include "table/view/BoardView.h"
#include "table/view/Cue.h"
#include "table/view/Hand.h"
#include "table/view/Object3D.h"

namespace kavo {
namespace {

/// The ball is carried beside the finger, where it can be seen.
constexpr engine::Vec2 kCarryOffset{20, 20};  // layout units

}  // namespace

using engine::Touch;

bool BoardView::isTouchCueBall(const Touch& touch) const {
  const engine::Vec2 offset = localPoint(touch.location) - balls_[kCueBall]->position();
  return std::abs(offset.x) <= ballDiameter_ && std::abs(offset.y) <= ballDiameter_;
}

bool BoardView::onLogicBegan(const Touch& touch) {
  // A finger that lands elsewhere must not change what one already on the cloth is doing.
  if (!ViewControl::onLogicBegan(touch)) return false;
  aiming_ = !(isTouchCueBall(touch) && touchCueBall());
  if (!aiming_) hand_->show(true, false, true);
  return true;
}

void BoardView::onLogicMoved(const Touch& touch) {
  if (aiming_ && mayRotateCue()) {
    cue_->rotate(localPoint(touch.previousLocation), localPoint(touch.location));
    reportRotation();
  } else {
    carryCueBall(touch, false);
  }
  ViewControl::onLogicMoved(touch);
}

void BoardView::onLogicEnded(const Touch& touch) {
  dropCueBall(touch);
  ViewControl::onLogicEnded(touch);
}

void BoardView::onLogicCancelled(const Touch& touch) {
  dropCueBall(touch);
  ViewControl::onLogicCancelled(touch);
}

void BoardView::onDoubleClick(const Touch& touch) {
  if (!aiming_ || !mayRotateCue()) return;
  cue_->rotateTo(localPoint(touch.location));
  reportRotation();
}

void BoardView::moveCueBallToPoint(engine::Vec2 point, bool final) {
  if (touchCueBall()) delegate_->moveCueBallToPoint(point, final);
}

void BoardView::carryCueBall(const Touch& touch, bool final) {
  moveCueBallToPoint(localPoint(touch.location) + tarvo::fScale(kCarryOffset), final);
}

void BoardView::dropCueBall(const Touch& touch) {
  if (aiming_ || !touchCueBall()) return;
  carryCueBall(touch, true);
  showHand(true);
}

}  // namespace kavo
