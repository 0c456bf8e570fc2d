/*
 * Shows a control's state by swapping the frame of one background sprite, and turns to a tint or a
 * zoom where a state has no picture. The frames wait in a map by state, and the state hooks pick
 * from it through showPicture, whose result tells them whether to fall back. Tints and zooms go
 * through executeEffect, which records the last one so that the hooks can skip a repeat. Zooms run
 * under one tag and aim at a stored target, which lets a later zoom or an exit from the scene cut
 * them short.
 */
#include "framework/ui/controls/Button.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "framework/ui/Factories.h"
#include "framework/ui/app/BaseManager.h"

namespace tarvo {
namespace {

constexpr int kZoomTag = 1121;
constexpr float kZoomSeconds = 0.1f;
constexpr int kBackgroundZOrder = -1;

}  // namespace

using engine::NineSliceSprite;
using engine::Shared;
using engine::SpriteFrame;

Shared<Button> Button::create(Shared<SpriteFrame> frame, bool scale9) {
  auto button = engine::make<Button>();
  return button->initWithFrame(std::move(frame), scale9) ? button : nullptr;
}

// The frame is tested here because create accepts a null one and would return a button without a
// picture.
Shared<Button> Button::createWithFile(std::string_view file, bool scale9) {
  const auto frame = SpriteFrame::fromFile(file);
  return frame ? create(frame, scale9) : nullptr;
}

Shared<Button> Button::createWithSpriteFrameName(std::string_view name, bool scale9) {
  const auto frame = engine::frames::find(name);
  return frame ? create(frame, scale9) : nullptr;
}

// A null frame still succeeds but leaves no background sprite, so pictures set later are stored
// and not shown until setBackground supplies one.
bool Button::initWithFrame(Shared<SpriteFrame> frame, bool scale9) {
  if (!ViewControl::init()) return false;
  if (!frame) return true;
  if (scale9) {
    setBackground(NineSliceSprite::create(frame));
  } else {
    setBackground(engine::Sprite::create(frame));
    setContentSize(frame->size());
  }
  // Moved last, since the sprite and the size above still read the frame.
  pictures_[ControlState::Normal] = std::move(frame);
  return true;
}

void Button::setOnClick(std::function<void()> callback) {
  // Tested before wrapping: the lambda below is never empty, even around an empty function.
  if (!callback) {
    removeAction(TouchType::UpInside);
    return;
  }
  addAction([callback = std::move(callback)](ViewControl*, TouchType) { callback(); }, TouchType::UpInside);
}

void Button::setContentSize(engine::Size size) {
  ViewControl::setContentSize(size);
  fitBackground();
}

void Button::setBackground(Shared<engine::Sprite> background) {
  if (const auto old = std::exchange(background_, std::move(background))) old->removeFromParent();
  addChild(background_, kBackgroundZOrder);
  fitBackground();
}

// A nine-slice sprite is stretched to the button; a plain one keeps its own size and is only
// centred.
void Button::fitBackground() {
  if (!background_) return;
  if (dynamic_cast<NineSliceSprite*>(background_.get())) background_->setContentSize(getContentSize());
  background_->setPosition(getContentSize().center());
}

void Button::setBackgroundImage(Shared<SpriteFrame> frame, ControlState state) {
  pictures_[state] = std::move(frame);
  if (state == getState()) showPicture(state);
}

void Button::setBackgroundImage(std::string_view frameOrFile, ControlState state) {
  setBackgroundImage(getSpriteFrame(frameOrFile), state);
}

// A null entry counts as no picture, just like a missing one.
bool Button::showPicture(ControlState state) {
  const auto picture = pictures_.find(state);
  if (!background_ || picture == pictures_.end() || !picture->second) return false;
  background_->setSpriteFrame(picture->second);
  // The nine-slice is sized again after the swap, so it fills the button whatever the new frame
  // measures.
  if (dynamic_cast<NineSliceSprite*>(background_.get())) background_->setContentSize(getContentSize());
  return true;
}

void Button::setNormalScale(float scale) {
  normalScale_ = scale;
  // A zoom still running would overwrite the new scale on its next step.
  stopAction(kZoomTag);
  setScale(scale);
}

void Button::changeColor(Node* node, engine::Color color) { changeColorEffect(node, color); }

void Button::executeEffect(ButtonEffect effect) {
  lastEffect_ = effect;
  if (effect == ButtonEffect::Grey) {
    changeColor(this, engine::color::kGray);
  } else if (effect == ButtonEffect::Swell || effect == ButtonEffect::Zoom) {
    const float longerSide = std::max(width(), height());
    // Dividing by the longer side makes the growth a fixed number of points. With a delta of 10, a
    // 200 by 50 button goes from scale 1 to 1.05 and so to 210 points. A button without size just
    // returns to its normal scale.
    zoomTo(normalScale_ + (longerSide > 0 ? zoomScaleDelta_ / longerSide : 0));
  } else {
    changeColor(this, engine::color::kWhite);
    zoomTo(normalScale_);
  }
}

void Button::zoomTo(float scale) {
  // Kept for onExit, which jumps to this scale if the zoom is cut off.
  zoomTarget_ = scale;
  stopAction(kZoomTag);
  run(engine::act::scaleTo(kZoomSeconds, scale), kZoomTag);
}

void Button::onExit() {
  // A click often closes what the button is on; it must not come back caught half-way through its zoom.
  if (hasAction(kZoomTag)) setScale(zoomTarget_);
  ViewControl::onExit();
}

void Button::onTouchDown(const engine::Touch& touch) {
  if (BaseManager* manager = BaseManager::getInstance()) manager->play("click");
  ViewControl::onTouchDown(touch);
}

void Button::onStateNormal() {
  showPicture(ControlState::Normal);
  if (lastEffect_ != normalEffect_) {
    // None comes first because it clears both tint and zoom. Going straight from Grey to Zoom
    // would leave the button grey, as a zoom does not touch the colour.
    executeEffect(ButtonEffect::None);
    executeEffect(normalEffect_);
  }
  ViewControl::onStateNormal();
}

void Button::onStateHightlighted() {
  // Returns before the base handler too, so neither picture, effect nor base handling takes place.
  if (!hightlighted_) return;
  if (!showPicture(ControlState::Highlighted) && hightlightEffect_ != lastEffect_) {
    executeEffect(hightlightEffect_);
  }
  ViewControl::onStateHightlighted();
}

void Button::onStateSelected() {
  // Without a picture of its own, the selected state goes back to the normal one, so a highlighted
  // picture does not linger.
  if (!showPicture(ControlState::Selected)) showPicture(ControlState::Normal);
  if (selectedEffect_ != lastEffect_) executeEffect(selectedEffect_);
  ViewControl::onStateSelected();
}

void Button::onStateDisabled() {
  if (!showPicture(ControlState::Disabled)) executeEffect(ButtonEffect::Grey);
  ViewControl::onStateDisabled();
}

}  // namespace tarvo
