#include "table/controls/ForceControl.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/ui/Factories.h"

namespace kavo {
namespace {

constexpr float kBarInset = 32;  // layout units, from the screen's edge to the bar's centre line
constexpr float kSlideSeconds = 0.15f;
constexpr float kLingerSeconds = 0.05f;  // before it slides away
constexpr float kSpringSeconds = 0.1f;

/// Brightens as the shot's speed grows with the power: slowly at first.
engine::Color tintAt(double power) {
  constexpr double kEmpty = 89;
  constexpr double kFull = 255;
  const auto level = static_cast<uint8_t>(kEmpty + (kFull - kEmpty) * (power * 0.6 * power + power * 0.4));
  return {level, level, level};
}

}  // namespace

namespace act = engine::act;
using engine::Touch;
using engine::Vec2;

bool ForceControl::init() {
  if (!ViewControl::init()) return false;
  background_ = tarvo::addSprite(this, "bg_luc.png").get();
  bar_ = tarvo::addSprite(this, "table_force.png").get();
  wholeCue_ = tarvo::getSpriteFrame("table_cue.png");
  if (!background_ || !bar_ || !wholeCue_) return false;
  fill_ = tarvo::addSprite(bar_, "", {}, engine::anchor::kLeft).get();
  showPower(0);
  return true;
}

void ForceControl::layoutSubview() {
  // A slide under way is bound for the other layout's edge.
  if (hasActions()) setVisible(!sentAway_);
  stopActions();

  const bool upright = isUpright();
  const engine::Size lying = background_->getContentSize();
  const float inset = tarvo::fScale(kBarInset);
  setContentSize(upright ? engine::Size{lying.height, lying.width} : lying);
  setPosition(upright ? leftPos_ : bottomPos_);
  background_->setRotation(upright ? 90 : 0);
  background_->setPosition(tarvo::middleOf(this));
  bar_->setRotation(upright ? -90 : 0);
  bar_->setPosition(upright ? Vec2{inset, height() / 2} : Vec2{width() / 2, inset});
  fill_->setPosition({upright ? 0 : (bar_->width() - wholeCue_->size().width) / 2, bar_->height() / 2});
}

void ForceControl::show(bool on) {
  sentAway_ = !on;
  const Vec2 middle = getContentSize().center() * (on ? 1.f : -1.f);
  const Vec2 target = isUpright() ? Vec2{middle.x, position().y} : Vec2{position().x, middle.y};
  if (on) setVisible(true);
  stopActions();
  run(act::sequence({act::wait(on ? 0 : kLingerSeconds), act::moveTo(kSlideSeconds, target),
                     on ? act::show() : act::hide()}));
}

float ForceControl::getOrignal(Vec2 pull) const {
  return std::clamp(isUpright() ? pull.y / height() : pull.x / width(), 0.f, 1.f);
}

void ForceControl::updateCueForce(Vec2 pull) { showPower(getOrignal(pull)); }

void ForceControl::showPower(float percent) {
  updateCue(percent);
  // The cue loses its butt, and so seems to be drawn out of the bar.
  const engine::Size whole = wholeCue_->size();
  const float gone = whole.width * percent;
  fill_->setSpriteFrame(wholeCue_->cut({{gone, 0}, {whole.width - gone, whole.height}}));
  bar_->setColor(tintAt(percent));
}

void ForceControl::Animate() {
  if (percent_ <= 0) return;
  springSpeed_ = percent_ / kSpringSeconds;
  setUpdating(true);
}

void ForceControl::update(float seconds) {
  showPower(std::max(percent_ - seconds * springSpeed_, 0.f));
  if (percent_ <= 0) setUpdating(false);
}

bool ForceControl::onLogicBegan(const Touch& touch) {
  if (sentAway_ || !boundingBox().contains(parentPoint(touch.location))) return false;
  engine::log("Point X: %f-%f", touch.location.x, touch.location.y);
  if (delegate_ && !delegate_->allowTouchForce()) return false;
  touchStart_ = touch.location;
  // What the spring has left of the last pull is no part of this one.
  setUpdating(false);
  showPower(0);
  return true;
}

void ForceControl::onLogicMoved(const Touch& touch) {
  updateCueForce(touchStart_ - touch.location);
  ViewControl::onLogicMoved(touch);
}

void ForceControl::onLogicEnded(const Touch& touch) {
  // Before the power changes: a finger slips as it lifts.
  if (!sentAway_) ViewControl::onLogicEnded(touch);
  updateCueForce(touchStart_ - touch.location);
  Animate();
}

void ForceControl::onLogicCancelled(const Touch& touch) {
  // No shot follows, so whoever tracks the drag must hear that the pull is over.
  updateCue(0);
  callFunction(tarvo::TouchType::DragOutside);
  updateCueForce(touchStart_ - touch.location);
  ViewControl::onLogicCancelled(touch);
  Animate();
}

}  // namespace kavo
