#include "framework/ui/controls/ViewControl.h"

#include "engine/core/Clock.h"

namespace tarvo {
namespace {

constexpr double kLongestTap = 0.25;        // s, from down to up
constexpr double kDoubleClickWindow = 0.5;  // s, from one down to the next
constexpr float kTapDistance = 30;          // points
constexpr int kSyntheticTouchId = 1121;

}  // namespace

using engine::Touch;

ViewControl::ViewControl() {
  setIgnoresAnchor(false);
  swallows(true);
}

void ViewControl::onEnter() {
  Layer::onEnter();
  addListener(*this);
  isEnabled() ? onStateNormal() : onStateDisabled();
  if (selected_) onStateSelected();
}

void ViewControl::onExit() {
  removeListener();
  Layer::onExit();
}

void ViewControl::addAction(Callback callback, TouchType phase) {
  if (callback) actions_[phase].push_back(std::move(callback));
}

void ViewControl::callFunction(TouchType phase) {
  const auto found = actions_.find(phase);
  if (found == actions_.end()) return;
  const engine::Shared<ViewControl> self = this;
  for (const Callback& callback : std::vector(found->second)) callback(this, phase);
}

void ViewControl::performClick() {
  const engine::Shared<ViewControl> self = this;
  const engine::Vec2 middle = worldBox().center();
  setTransferred(false);
  onLogicEnded({kSyntheticTouchId, engine::TouchPhase::Ended, middle, middle});
}

void ViewControl::enable(bool enabled) {
  if (enabled == isEnabled()) return;
  TouchInterface::enable(enabled);
  enabled ? onStateNormal() : onStateDisabled();
}

void ViewControl::changeSelect(bool selected) {
  if (selected == selected_) return;
  setSelected(selected);
  showRestingState();
}

engine::Rect ViewControl::frameRect() const {
  const engine::Rect box = boundingBox();
  const engine::Vec2 growth = paddingLeftBottom_ + paddingRightTop_;
  return {box.origin - paddingLeftBottom_, {box.size.width + growth.x, box.size.height + growth.y}};
}

void ViewControl::setTouchPadding(float top, float bottom, float left, float right) {
  paddingLeftBottom_ = {left, bottom};
  paddingRightTop_ = {right, top};
}

bool ViewControl::onLogicBegan(const Touch& touch) {
  if (!isInside(touch.location)) {
    clickPending_ = false;
    return false;
  }
  onTouchDown(touch);
  downTime_ = engine::clock::now();
  downLocation_ = touch.location;
  setTransferred(false);
  return true;
}

void ViewControl::onLogicMoved(const Touch& touch) {
  if (isTransferred()) return;
  const bool isIn = isInside(touch.location);
  const bool wasIn = isInside(touch.previousLocation);
  if (distanceCancel_ > 0 && touch.location.distanceTo(downLocation_) > static_cast<float>(distanceCancel_)) {
    setTransferred(true);
    onStateNormal();
  }

  if (isIn) {
    if (!wasIn) onTouchDragEnter(touch);
    onTouchDragInside(touch);
  } else {
    if (wasIn) onTouchDragExit(touch);
    onTouchDragOutside(touch);
  }
}

void ViewControl::onLogicEnded(const Touch& touch) {
  if (isTransferred()) return;
  isInside(touch.location) ? onTouchUpInside(touch) : onTouchUpOutside(touch);
  countClick(touch);
}

void ViewControl::countClick(const Touch& touch) {
  const bool isTap = engine::clock::now() - downTime_ <= kLongestTap &&
                     touch.location.distanceTo(downLocation_) <= kTapDistance;
  const bool followsTap = clickPending_ && downTime_ - lastClickTime_ <= kDoubleClickWindow &&
                          downLocation_.distanceTo(lastClickLocation_) <= kTapDistance;
  if (isTap && followsTap) {
    onDoubleClick(touch);
    return;
  }
  clickPending_ = isTap;
  lastClickTime_ = downTime_;
  lastClickLocation_ = downLocation_;
}

void ViewControl::onTouchDown(const Touch& /*touch*/) {
  onStateHightlighted();
  callFunction(TouchType::Down);
}

void ViewControl::onTouchDragInside(const Touch& /*touch*/) { callFunction(TouchType::DragInside); }

void ViewControl::onTouchDragOutside(const Touch& /*touch*/) { callFunction(TouchType::DragOutside); }

void ViewControl::onTouchDragEnter(const Touch& /*touch*/) {
  onStateHightlighted();
  callFunction(TouchType::DragEnter);
}

void ViewControl::onTouchDragExit(const Touch& /*touch*/) {
  onStateNormal();
  callFunction(TouchType::DragExit);
}

void ViewControl::onTouchUpInside(const Touch& /*touch*/) {
  showRestingState();
  callFunction(TouchType::UpInside);
}

void ViewControl::onTouchUpOutside(const Touch& /*touch*/) {
  showRestingState();
  callFunction(TouchType::UpOutside);
}

}  // namespace tarvo
