/*
 * Lays out a track and, over it, a fill whose length follows a share. Each setter stores its value
 * and ends in layOut, which works everything out afresh, so the setters can be called in any
 * order.
 */
#include "framework/ui/controls/ProgressBar.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr float kShortestFill = 0.2f;

}  // namespace

void ProgressBar::setValue(float share) {
  // Stored unclamped, because layOut must tell an exact 0 from a small share.
  share_ = share;
  layOut();
}

void ProgressBar::setContentSize(engine::Size size) {
  Layer::setContentSize(size);
  layOut();
}

void ProgressBar::setSlideHorizontal(bool horizontal) {
  slideHorizontal_ = horizontal;
  layOut();
}

void ProgressBar::setBackground(engine::Shared<engine::NineSliceSprite> track) {
  if (const auto old = std::exchange(background_, std::move(track))) old->removeFromParent();
  addChild(background_, 0);
  layOut();
}

void ProgressBar::setForceGround(engine::Shared<engine::NineSliceSprite> fill) {
  if (const auto old = std::exchange(forceGround_, std::move(fill))) old->removeFromParent();
  addChild(forceGround_, 1);
  layOut();
}

void ProgressBar::layOut() {
  engine::Size size = getContentSize();
  if (background_) {
    background_->setContentSize(size);
    background_->setPosition(size.center());
  }
  if (forceGround_) {
    (slideHorizontal_ ? size.width : size.height) *= std::clamp(share_, kShortestFill, 1.0f);
    // The size was cut along one axis after the track had used it whole. On a bar 100 wide, a
    // share of 0.5 gives 50, 0.05 gives 20, and 1.5 gives 100.
    forceGround_->setContentSize(size);
    forceGround_->setAnchor(engine::anchor::kBottomLeft);
    forceGround_->setPosition({});
    forceGround_->setVisible(share_ != 0);
  }
}

}  // namespace tarvo
