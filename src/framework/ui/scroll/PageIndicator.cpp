/*
 * Makes dot sprites as the page count asks and moves a separate focus node onto the current one.
 * Dots are made by layout, which numberPage calls and setNumberPage does not, so enterPage ignores
 * a page that has no dot yet.
 */
#include "framework/ui/scroll/PageIndicator.h"

#include <algorithm>

#include "framework/ui/Factories.h"

namespace tarvo {
namespace {

constexpr float kGap = 5;      // layout units
constexpr float kHeight = 20;  // layout units

}  // namespace

void PageIndicator::numberPage(unsigned count) {
  numberPage_ = count;
  layout();
}

void PageIndicator::layout() {
  while (dots_.size() < numberPage_) {
    auto dot = addSprite(this, "page_indicator_bg.png");
    if (!dot) return;
    dots_.emplace_back(std::move(dot));
  }
  float x = 0;
  for (unsigned i = 0; i < numberPage_; ++i) {
    dots_[i]->setPosition(engine::Vec2{x, 0} + dots_[i]->getContentSize().center());
    x += dots_[i]->width() + fScale(kGap);
  }
  // Takes off the gap after the last dot; with no pages the width would fall below zero, so it
  // stops at 0.
  setContentSize({std::max(x - fScale(kGap), 0.0f), fScale(kHeight)});
}

void PageIndicator::enterPage(unsigned index) {
  if (index >= numberPage_ || index >= dots_.size()) return;
  if (!focus_) setFocus(addSprite(nullptr, "page_indicator_fc_bg.png"));
  if (focus_) focus_->setPosition(dots_[index]->position());
  currentPage_ = index;
}

void PageIndicator::setFocus(engine::Shared<Node> focus) {
  if (const auto old = std::exchange(focus_, focus)) old->removeFromParent();
  addChild(std::move(focus), 1);  // above dots that are added later
}

}  // namespace tarvo
