/*
 * Keeps two value pads, one large and one small, and hands each touch to the large one. activePad_
 * decides everything: sidePad() and sidePlace() derive from it, and setCenterArea() changes it and
 * animates both pads to their new places. Touches that begin on the large pad set its value, and
 * the end of a touch runs hide(), which shrinks that pad before the popup manager removes the
 * popup.
 */
#include "table/controls/Selector.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/PopupManager.h"

namespace kavo {
namespace {

constexpr float kMoveSeconds = 0.15f;
constexpr float kSideScale = 0.4f;
constexpr float kOpeningScale = 0.01f;
constexpr float kClosingScale = 0.25f;

// Stopping first keeps an interrupted glide from pulling against the new one. It also drops the
// hidePopup call that hide() may have left pending on the pad.
void glide(iSelector& pad, engine::Vec2 place, float scale) {
  pad.stopActions();
  pad.run(engine::act::scaleTo(kMoveSeconds, scale));
  pad.run(engine::act::moveTo(kMoveSeconds, place));
}

void put(iSelector& pad, engine::Vec2 place, float scale) {
  pad.stopActions();
  pad.setScale(scale);
  pad.setPosition(place);
}

}  // namespace

namespace act = engine::act;
using engine::Touch;

bool Selector::init() {
  const auto elevationPad = AngleSelector::create();
  const auto spinPad = CenterSelector::create();
  if (!ViewControl::init() || !elevationPad || !spinPad) return false;
  setContentSize(engine::visibleSize());
  setPosition(engine::visibleSize().center());
  elevationPad_ = add(elevationPad);
  spinPad_ = add(spinPad);
  for (iSelector* pad : std::initializer_list<iSelector*>{elevationPad_, spinPad_}) {
    pad->addAction([this, pad](ViewControl*, tarvo::TouchType) { setCenterArea(pad); },
                   tarvo::TouchType::UpInside);
  }
  // activePad_ is still null here, so the early return in setCenterArea does not apply and both
  // pads get their places.
  setCenterArea(spinPad_);
  return true;
}

iSelector* Selector::sidePad() const {
  if (activePad_ == spinPad_) return elevationPad_;
  return spinPad_;
}

// With fScale leaving 455 as it is, the inset is 136.5 and the drop below the middle 170.6. The
// small spin pad goes left, the small elevation pad right.
engine::Vec2 Selector::sidePlace() const {
  const float side = tarvo::fScale(iSelector::kSide);
  const float inset = 0.3f * side;
  return {sidePad() == spinPad_ ? inset : width() - inset, height() / 2 - 0.375f * side};
}

void Selector::setCenterArea(iSelector* pad) {
  if (pad == activePad_) return;
  // Set before the lines below, because sidePad() and sidePlace() read it.
  activePad_ = pad;
  // As a button the large pad would swallow the touches that are to set its value.
  activePad_->enable(false);
  sidePad()->enable(true);
  glide(*activePad_, tarvo::middleOf(this), 1);
  glide(*sidePad(), sidePlace(), kSideScale);
}

void Selector::show() {
  tarvo::PopupManager::getInstanse()->showPopup(this);
  // The last closing may have caught the pads changing places.
  put(*sidePad(), sidePlace(), kSideScale);
  put(*activePad_, tarvo::middleOf(this), kOpeningScale);
  activePad_->run(act::scaleTo(kMoveSeconds, 1, engine::ease::cubicInOut));
}

void Selector::hide() {
  engine::log("Quite Popup");
  if (!parent()) return;
  // The removal is the last step of the sequence, so the pad is seen to shrink first.
  activePad_->run(
      act::sequence({act::scaleTo(kMoveSeconds, kClosingScale, engine::ease::cubicInOut),
                     act::call([this] { tarvo::PopupManager::getInstanse()->hidePopup(this); })}));
}

void Selector::reset() {
  elevationPad_->reset();
  spinPad_->reset();
}

bool Selector::onLogicBegan(const Touch& touch) {
  // Decided once per touch: a drag that leaves the pad goes on setting the value, and one that
  // began outside never starts to.
  inside_ = activePad_->boundingBox().contains(localPoint(touch.location));
  if (inside_) activePad_->updateValue(activePad_->localPoint(touch.location));
  // Claimed even outside the pad, so that lifting the finger there still reaches onLogicEnded and
  // closes the popup.
  return true;
}

void Selector::onLogicMoved(const Touch& touch) {
  if (inside_) activePad_->updateValue(activePad_->localPoint(touch.location));
  ViewControl::onLogicMoved(touch);
}

void Selector::onLogicEnded(const Touch& touch) {
  ViewControl::onLogicEnded(touch);
  hide();
}

void Selector::onLogicCancelled(const Touch& touch) {
  ViewControl::onLogicCancelled(touch);
  hide();
}

}  // namespace kavo
