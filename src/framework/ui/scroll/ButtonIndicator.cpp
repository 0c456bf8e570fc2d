/*
 * Lays buttons end to end along the scrolling axis and scrolls a newly touched one towards the
 * middle. Adding, inserting or removing a button changes both the scene and the group's list, then
 * lays the whole strip out again. The gap is only read during that layout, so a change to it shows
 * after the next one.
 */
#include "framework/ui/scroll/ButtonIndicator.h"

#include <algorithm>

namespace tarvo {

using engine::Shared;
using engine::Size;
using engine::Vec2;

Shared<ButtonIndicator> ButtonIndicator::addIndicator(Node* parent, Size size, Vec2 position,
                                                      Direction direction, float padding, bool clips) {
  auto strip = create(size);
  strip->setPosition(position);
  strip->setDirector(direction);
  strip->setPadding(padding);
  strip->setClippingToBounds(clips);
  if (parent) parent->addChild(strip);
  return strip;
}

bool ButtonIndicator::initWithSize(Size viewSize, Shared<Node> container) {
  setFloatPoint(engine::anchor::kCenter);
  setBounces(false);
  setShowHorizontalIndicator(false);
  setShowVerticalIndicator(false);
  return iScrollView::initWithSize(viewSize, std::move(container));
}

void ButtonIndicator::addButton(Shared<Button> button) {
  addChild(button);
  BaseGroup::addButton(std::move(button));
  layout();
}

void ButtonIndicator::insertButton(Shared<Button> button, int index) {
  if (!button) return;
  button->removeFromParent();
  addChild(button);
  BaseGroup::insertButton(std::move(button), index);
  layout();
}

void ButtonIndicator::removeButton(Button* button) {
  // removeAll passes a pointer taken from the group's own list, so this reference keeps the button
  // alive until it has left both the list and the strip.
  const Shared<Button> kept = button;
  if (!kept) return;
  BaseGroup::removeButton(button);
  button->removeFromParent();
  layout();
}

void ButtonIndicator::removeAll() {
  while (!getButtons().empty()) removeButton(getButtons().back().get());
}

void ButtonIndicator::layout() {
  const bool horizontal = getDirector() == Direction::Horizontal;
  const Size view = getViewSize();
  float length = 0;
  for (const auto& button : getButtons()) {
    button->setAnchor(horizontal ? engine::anchor::kLeft : engine::anchor::kBottom);
    button->setPosition(horizontal ? Vec2{length, view.height / 2} : Vec2{view.width / 2, length});
    // Two buttons 40 wide with a gap of 10 begin at 0 and 50 and make the content 100 long, as the
    // last gap counts too.
    length += (horizontal ? button->width() : button->height()) + padding_;
  }
  setContentSize(horizontal ? Size{length, view.height} : Size{view.width, length});
}

void ButtonIndicator::setCenter(Button* button) {
  if (!button) return;
  // With a view 200 wide and a button centred at 150, the offset is -50 before the clamp.
  const Vec2 centring = getViewSize().center() - button->boundingBox().center();
  const bool horizontal = getDirector() == Direction::Horizontal;
  setContentOffset(clampOffset(horizontal ? Vec2{centring.x, 0} : Vec2{0, centring.y}), false);
}

void ButtonIndicator::onTouch(Button* sender) {
  if (sender != getFocus()) setCenter(sender);
  BaseGroup::onTouch(sender);
}

}  // namespace tarvo
