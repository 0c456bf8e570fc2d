/*
 * Drives a popup through two flags, showing_ and closing_. show and willHide each set one and
 * start an animation; its end comes back through didFinishAnimation, and after the hide animation
 * that leads on to hide, which leaves the scene. The delegate and the close action may show or
 * hide the popup again from within their calls, so the flags are set before they are told.
 */
#include "framework/ui/popups/BasePopup.h"

#include "engine/actions/Actions.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "framework/core/EventNames.h"
#include "framework/ui/popups/PopupManager.h"

namespace tarvo {
namespace {

namespace act = engine::act;

constexpr float kAnimationSeconds = 0.1f;
constexpr float kSmallScale = 0.5f;
constexpr int kAnimationTag = 900;
/// A touch that travels this far is a drag, and closes nothing.
constexpr float kTapDistance = 20;  // points
constexpr char kCloseTimer[] = "closePopup";

}  // namespace

void BasePopup::showPopup() { PopupManager::getInstanse()->showPopup(this); }

void BasePopup::dismiss() { PopupManager::getInstanse()->hidePopup(this); }

void BasePopup::show(Node* newParent) {
  // Removal from the parent may drop the last other reference; this one keeps the popup alive to
  // the end of the call.
  const engine::Shared<BasePopup> self = this;
  if (std::exchange(closing_, false)) {
    // Removal stops the hide animation, on whichever node it plays.
    if (!newParent) newParent = parent();
    removeFromParent();
  }
  if (newParent && newParent != parent()) newParent->addChild(self);
  showing_ = true;
  if (!runAnimation(kShow)) manualShow();
}

void BasePopup::willHide() {
  if (closing_ || (!showing_ && !parent())) return;
  const engine::Shared<BasePopup> self = this;
  closing_ = true;
  cancelTimer(kCloseTimer);
  if (delegate_) delegate_->popupWillClose(this);
  // Runs a copy, since the callback may replace closeAction_ while it runs.
  if (const auto callback = closeAction_) callback(this, true);
  // Either of them may have shown the popup again, or hidden it outright.
  if (closing_ && !runAnimation(kHide)) manualHide();
}

void BasePopup::hide() {
  if (!showing_ && !parent()) return;
  const engine::Shared<BasePopup> self = this;
  engine::log("Hide");
  // PopupManager answers popupClosed by showing the next toast, which it does only if isShowing is
  // already false.
  showing_ = closing_ = false;
  removeFromParent();
  if (delegate_) delegate_->popupClosed(this);
  if (const auto callback = closeAction_) callback(this, false);
}

void BasePopup::didFinishAnimation(std::string_view name) {
  if (name == kHide) hide();
}

void BasePopup::manualShow() {
  if (content_) {
    content_->setScale(kSmallScale);
    content_->setOpacity(0);
  }
  animateContent(kShow, act::together({act::scaleTo(kAnimationSeconds, 1), act::fadeIn(kAnimationSeconds)}));
}

void BasePopup::manualHide() {
  if (content_) content_->setScale(1);
  animateContent(
      kHide, act::together({act::scaleTo(kAnimationSeconds, kSmallScale), act::fadeOut(kAnimationSeconds)}));
}

void BasePopup::animateContent(std::string_view name, engine::Shared<engine::Action> action) {
  // With nothing to animate, the end is reported at once, so willHide runs through to hide within
  // the same call.
  if (!content_) {
    didFinishAnimation(name);
    return;
  }
  // The report is the last step of the sequence, so stopping that sequence also silences it: a
  // hide that was replaced cannot take the popup away later.
  content_->stopAction(kAnimationTag);
  const auto report = [this, name = std::string(name)] { didFinishAnimation(name); };
  content_->run(act::sequence({std::move(action), act::call(report)}), kAnimationTag);
}

void BasePopup::onEnter() {
  Layer::onEnter();
  addListener(*this);
  if (timeToClose_ != kNeverClose)
    after(
        timeToClose_, [this] { closePopup(); }, kCloseTimer);
}

void BasePopup::onExit() {
  removeListener();
  // Also covers a popup that leaves without hide, say with its whole scene. A toast left marked as
  // showing would hold up the queue.
  showing_ = closing_ = false;
  Layer::onExit();
}

bool BasePopup::isOutsideContent(engine::Vec2 world) const {
  return content_ && !content_->boundingBox().contains(content_->parentPoint(world));
}

bool BasePopup::onTouchBegan(const engine::Touch& touch) {
  if (!content_) return false;
  startMeasuring(touch);
  touchBeganOutside_ = isOutsideContent(touch.location);
  touchBeginLocation_ = touch.location;
  return true;
}

void BasePopup::onTouchEnded(const engine::Touch& touch) {
  if (!showing_) return;
  // A touch that starts and ends outside, 12 points apart, closes the popup; at 20 points or more
  // it does not.
  const bool tappedOutside = touchBeganOutside_ && isOutsideContent(touch.location) &&
                             touch.location.distanceTo(touchBeginLocation_) < kTapDistance;
  if (closeWhenTouchOut_ && tappedOutside) dismiss();
  engine::events::announce(eventName::kEditboxNoTouchEvent);
}

}  // namespace tarvo
