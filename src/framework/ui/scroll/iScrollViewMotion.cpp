// How a scroll view moves by itself: coasting after a throw, bouncing back, and going to an offset.
#include <algorithm>
#include <array>

#include "engine/actions/Easing.h"
#include "framework/core/Scale.h"
#include "framework/ui/scroll/iScrollView.h"

namespace tarvo {
namespace {

namespace ease = engine::ease;

constexpr float kShortestMotion = 0.15f;  // s
constexpr float kLongestMotion = 3;       // s
constexpr float kFriction = 1500;         // layout units/s²
constexpr float kSlowestThrow = 50;       // points/s
constexpr float kBounceSpeed = 1000;      // points/s, at the start
constexpr float kTravelSpeed = 3000;      // points/s, at the start
/// No farther out of range than this, the content is put back without a motion.
constexpr float kSnapDistance = 5;  // points
/// A throw that would end this far out of range overshoots by the most, which is a share of the view.
constexpr float kHardestThrow = 10000;  // points
constexpr engine::Vec2 kMostOvershoot{1.0f / 3, 0.25f};

constexpr char kMotionTimer[] = "decelerate";

/// By `DecelerateType`, from 1 on.
constexpr std::array<ease::Curve, 15> kCurves{
    ease::quartIn,   ease::quartOut, ease::quartInOut, ease::sineOut,    ease::sineIn,
    ease::sineInOut, ease::cubicIn,  ease::cubicOut,   ease::cubicInOut, ease::backIn,
    ease::backOut,   ease::quadIn,   ease::quadOut,    ease::quintIn,    ease::quintOut,
};

/// How long a motion that brakes evenly from `speed` takes over `distance`.
float brakingTime(float distance, float speed) { return speed > 0 ? 2 * distance / speed : 0; }

float overshoot(float excess, float most) { return std::clamp(excess / kHardestThrow, -1.0f, 1.0f) * most; }

}  // namespace

using engine::Vec2;

Vec2 iScrollView::computeVolecity() const {
  return history_.latestSpeed() < kSlowestThrow ? Vec2{} : history_.meanVelocity();
}

void iScrollView::planMotion(Vec2 target, float seconds, DecelerateType type) {
  animationStart_ = pendingOffset_;
  animationDelta_ = target - animationStart_;
  duration_ = seconds;
  elapsed_ = 0;
  decelerateType_ = type;
  volecity_ = seconds > 0 ? animationDelta_ * (2 / seconds) : Vec2{};
  deceleration_ = seconds > 0 ? -volecity_ / seconds : Vec2{};
}

void iScrollView::animationWithVolecity(Vec2 velocity) {
  velocity = alongDirector(velocity);
  const float speed = velocity.length();
  float seconds = std::clamp(speed / fScale(kFriction), kShortestMotion, kLongestMotion);
  Vec2 end = pendingOffset_ + velocity * (seconds / 2);

  if (const Vec2 excess = alongDirector(end - clampOffset(end)); excess != Vec2{}) {
    const Vec2 most = getViewSize().at(kMostOvershoot);
    end = end - excess + Vec2{overshoot(excess.x, most.x), overshoot(excess.y, most.y)};
    seconds = brakingTime(end.distanceTo(pendingOffset_), speed);
  }
  planMotion(end, seconds, DecelerateType::Constant);
  startDecelerating();
}

bool iScrollView::scrollToFloatPoint(bool animated) {
  const Vec2 target = clampOffset(pendingOffset_);
  const float distance = target.distanceTo(pendingOffset_);
  if (!animated || distance <= kSnapDistance) {
    setContentOffset(target, false);
    return false;
  }
  planMotion(target, std::max(brakingTime(distance, kBounceSpeed), kShortestMotion),
             DecelerateType::QuartOut);
  additionDuration(1);
  return true;
}

void iScrollView::additionDuration(float seconds) {
  const engine::Size view = getViewSize();
  float share = 1;
  if (overlaps(director_, Direction::Horizontal) && view.width > 0) {
    share = std::min(share, std::abs(animationDelta_.x) / view.width);
  }
  if (overlaps(director_, Direction::Vertical) && view.height > 0) {
    share = std::min(share, std::abs(animationDelta_.y) / view.height);
  }
  if (decelerateType_ != DecelerateType::Constant) duration_ += seconds * share;
}

void iScrollView::animationTo(Vec2 target) {
  if (decelerating_) stopDecelerating();
  if (!bounces_) target = clampOffset(target);
  const float seconds = brakingTime(target.distanceTo(pendingOffset_), kTravelSpeed);
  planMotion(target, std::clamp(seconds, kShortestMotion, kLongestMotion), DecelerateType::Constant);
  startDecelerating();
}

void iScrollView::decelerate(float seconds) {
  if (elapsed_ >= duration_ && !scrollToFloatPoint(true)) {
    duration_ = 0;
    return;  // Settling into the range has stopped the motion.
  }
  elapsed_ = std::min(elapsed_ + seconds, duration_);

  const auto curve = static_cast<size_t>(decelerateType_) - 1;
  Vec2 travelled = animationDelta_;
  if (elapsed_ < duration_) {
    travelled = curve < kCurves.size() ? animationDelta_ * kCurves[curve](elapsed_ / duration_)
                                       : volecity_ * elapsed_ + deceleration_ * (elapsed_ * elapsed_ / 2);
  }
  addOffset(animationStart_ + travelled - pendingOffset_);
}

void iScrollView::startDecelerating() {
  everyFrame([this](float seconds) { decelerate(seconds); }, kMotionTimer);
  decelerating_ = true;
  if (delegate_) delegate_->scrollViewBeginDeceleration(this);
}

void iScrollView::stopDecelerating() {
  cancelTimer(kMotionTimer);
  decelerating_ = false;
  volecity_ = animationDelta_ = {};
  animationStart_ = pendingOffset_ = contentOffset_;
  elapsed_ = 0;
  history_.clear();
  visibleIndicator(false);
  if (delegate_ && !dragging_) delegate_->scrollViewEndDeceleration(this);
}

}  // namespace tarvo
