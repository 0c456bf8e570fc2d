/*
 * Shows a window onto a longer strip and turns vertical drags into small angle steps. Each move
 * scrolls the strip for the eye and, separately, reports the step in degrees to the callback.
 * Touching one ruler slides its friend away, and letting go brings it back unless it is forced
 * hidden. The type may be set only after init, because the layout for each side uses the sizes and
 * sprites that init prepares.
 */
#include "table/controls/MicroControl.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"

namespace kavo {
namespace {

constexpr float kSlideSeconds = 0.2f;
// Layout units.
constexpr float kDragPerDegree = 100;
constexpr float kCasingEnds = 6;  // of the casing's height, which the strip does not fill
constexpr float kCasingSide = 2;  // by which it overhangs the strip

}  // namespace

using engine::Touch;
using engine::Vec2;
using tarvo::fScale;

engine::Shared<MicroControl> MicroControl::create(MicroControlType type) {
  auto ruler = engine::create<MicroControl>();
  if (ruler) ruler->setMicroControlType(type);
  return ruler;
}

bool MicroControl::init() {
  if (!ViewControl::init()) return false;
  ruler_ = tarvo::addSprite(this, "").get();
  casing_ = tarvo::addSprite(ruler_, "canchinh_1.png").get();
  strip_ = tarvo::getSpriteFrame("canchinh_2.png");
  if (!casing_ || !strip_) return false;

  pixelPerDegree_ = fScale(kDragPerDegree);
  setContentSize(casing_->getContentSize());
  window_.size = {strip_->size().width, height() - fScale(kCasingEnds)};
  ruler_->setPosition(tarvo::middleOf(this));
  // Puts the anchor on the window's centre line, so the half turn that the left ruler gets swaps
  // the casing's sides about that line.
  casing_->setAnchor({window_.size.width / 2 / width(), engine::anchor::kCenter.y});
  casing_->setPosition(window_.size.center() + fScale(kCasingSide, 0));
  setFrameForRuler();
  return true;
}

void MicroControl::setMicroControlType(MicroControlType type) {
  microControlType_ = type;
  const float halfWindow = window_.size.width / 2;
  casing_->setRotation(isLeft() ? 180 : 0);
  casing_->setX(halfWindow + fScale(isLeft() ? kCasingSide : -kCasingSide));
  ruler_->setX(isLeft() ? width() - halfWindow : halfWindow);
  // The left one keeps clear of the power bar.
  setPaddingLeftBottom(isLeft() ? fScale(5, 15) : fScale(15, 15));
  setPaddingRightTop(isLeft() ? fScale(15, 15) : fScale(20, 15));
}

void MicroControl::setFrameForRuler() { ruler_->setSpriteFrame(strip_->cut(window_)); }

// The target is in the parent's coordinates, one ruler width beyond its left or right edge.
void MicroControl::show() { slideTo(isLeft() ? -width() : (parent() ? parent()->width() : 0) + width()); }

void MicroControl::hide() {
  // Measured from the screen's edge and then converted, so the target does not depend on where the
  // parent lies.
  slideTo(parentPoint({isLeft() ? -width() : engine::visibleSize().width + width(), 0}).x);
}

void MicroControl::show(bool on) {
  if (!on) {
    hide();
  } else if (!forcedHidden_) {
    show();
  }
}

void MicroControl::forceHide(bool hidden) {
  // Must be set before show(bool), which reads it: when the hiding is lifted, an old flag would
  // keep the ruler away.
  forcedHidden_ = hidden;
  show(!hidden);
}

void MicroControl::slideTo(float x) {
  // Otherwise a slide still under way would pull towards its own target at the same time.
  stopActions();
  run(engine::act::moveTo(kSlideSeconds, {x, position().y}));
}

bool MicroControl::onLogicBegan(const Touch& touch) {
  const Vec2 point = parentPoint(touch.location);
  if (!frameRect().contains(point)) return false;
  lastPoint_ = point;
  if (friend_) friend_->hide();
  return true;
}

void MicroControl::onLogicMoved(const Touch& touch) {
  const Vec2 point = parentPoint(touch.location);
  // Swaps in the new point while taking the old one, so each call covers just the movement since
  // the last. At 100 points per degree, 25 points upwards report 0.25.
  const float distance = point.y - std::exchange(lastPoint_, point).y;
  scroll(distance);
  if (callback_) callback_(this, distance / pixelPerDegree_);
}

void MicroControl::onLogicEnded(const Touch& /*touch*/) {
  // Goes through show(bool), not show(), so a friend that was forced hidden stays hidden.
  if (friend_) friend_->show(true);
}

void MicroControl::scroll(float distance) {
  // The strip looks the same through the window at either end of its travel.
  const float travel = strip_->size().height - window_.size.height;
  float& offset = window_.origin.y;
  // Dragging up moves the window down the strip, so the marks follow the finger.
  offset += distance;
  // Whatever overshoots an end is dropped: with a travel of 300, going from 290 by 15 lands on 0,
  // not 5. Only the picture is affected, as the callback gets the full distance.
  if (distance > 0 && offset > travel) offset = 0;
  if (distance < 0 && offset <= 0) offset = travel;
  setFrameForRuler();
}

}  // namespace kavo
