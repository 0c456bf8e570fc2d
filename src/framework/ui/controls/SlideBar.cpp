/*
 * Turns a finger's place along a bar into a value, and a value back into a fill and a thumb
 * position. A touch goes through slideTo to setValue, which stores the value, redraws through
 * showValue and then calls the change callback. Values set from code take the same path from
 * setValue on.
 */
#include "framework/ui/controls/SlideBar.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr int kThumbZOrder = 2;

}  // namespace

using engine::Shared;
using engine::SpriteFrame;

SlideBar::SlideBar() { addChild(progress_); }

Shared<SlideBar> SlideBar::create(Shared<SpriteFrame> track, Shared<SpriteFrame> fill,
                                  Shared<SpriteFrame> thumb) {
  auto bar = engine::make<SlideBar>();
  bar->setBackground(engine::NineSliceSprite::create(std::move(track)));
  bar->setForceGround(engine::NineSliceSprite::create(std::move(fill)));
  bar->setAnchorSprite(engine::Sprite::create(std::move(thumb)));
  return bar;
}

Shared<SlideBar> SlideBar::create(std::string_view trackFile, std::string_view fillFile,
                                  std::string_view thumbFile) {
  return create(SpriteFrame::fromFile(trackFile), SpriteFrame::fromFile(fillFile),
                SpriteFrame::fromFile(thumbFile));
}

void SlideBar::setAnchorSprite(Shared<engine::Sprite> thumb) {
  if (const auto old = std::exchange(anchorSprite_, std::move(thumb))) old->removeFromParent();
  addChild(anchorSprite_, kThumbZOrder);
  showValue();
}

void SlideBar::onEnter() {
  // The track takes its size only here, so size the slider before it enters the scene.
  progress_->setContentSize(getContentSize());
  progress_->setPosition(getContentSize().center());
  showValue();
  ViewControl::onEnter();
}

void SlideBar::setValue(float value) {
  // The exchange stands first so that it runs on each call: the first value gets through even if
  // it equals the initial -1. Later repeats stop here, which also ends a callback that sets the
  // same value again.
  if (std::exchange(hasValue_, true) && value == value_) return;
  value_ = value;
  showValue();
  if (const auto callback = onchange_) callback(this, value);
}

void SlideBar::showValue() {
  const float range = maxValue_ - minValue_;
  // With a range of 10 to 50, a value of 20 gives 0.25. An empty range or an unset value gives 0,
  // which avoids a division by zero and keeps the initial -1 out of the sum.
  const float share = hasValue_ && range != 0 ? (value_ - minValue_) / range : 0;
  progress_->setValue(share);
  if (!anchorSprite_) return;
  anchorSprite_->setPosition(
      getContentSize().at(isSlideHorizontal() ? engine::Vec2{share, 0.5f} : engine::Vec2{0.5f, share}));
}

void SlideBar::slideTo(const engine::Touch& touch) {
  const engine::Vec2 point = localPoint(touch.location);
  const float length = isSlideHorizontal() ? width() : height();
  // A bar without length has no share to compute, and the division below needs a positive one.
  if (length <= 0) return;
  // On a bar 200 long with a range of 0 to 10, a touch at 50 gives 2.5 and one at 250 gives 10.
  const float share = std::clamp((isSlideHorizontal() ? point.x : point.y) / length, 0.0f, 1.0f);
  setValue(minValue_ + share * (maxValue_ - minValue_));
}

}  // namespace tarvo
