/*
 * Makes a button flip its selected state on each click and then report the new state. The flip is
 * itself a click callback, installed during initialisation. Button's state hooks change the
 * picture, and the overrides here first switch any extra nodes tied to the ticked or unticked
 * state.
 */
#include "framework/ui/controls/Checkbox.h"

namespace tarvo {

using engine::Shared;
using engine::SpriteFrame;

Shared<Checkbox> Checkbox::create(Shared<SpriteFrame> selected, Shared<SpriteFrame> normal, bool scale9) {
  auto box = engine::make<Checkbox>();
  if (!box->initWithFrame(std::move(normal), scale9)) return nullptr;
  // A null selected frame is no failure: the ticked box then shows the normal picture.
  box->setBackgroundImage(std::move(selected), ControlState::Selected);
  return box;
}

Shared<Checkbox> Checkbox::create(std::string_view selectedFile, std::string_view normalFile, bool scale9) {
  const auto normal = SpriteFrame::fromFile(normalFile);
  return normal ? create(SpriteFrame::fromFile(selectedFile), normal, scale9) : nullptr;
}

bool Checkbox::initWithFrame(Shared<SpriteFrame> frame, bool scale9) {
  if (!Button::initWithFrame(std::move(frame), scale9)) return false;
  setOnClick([this] {
    changeSelect(!isSelected());
    // The callback is copied first, so it may replace onChange_ while it runs.
    if (const auto callback = onChange_) callback(this, isSelected());
  });
  return true;
}

void Checkbox::addNodeForState(Shared<Node> node, ControlState state) {
  stateNodes_[state] = std::move(node);
  // Applied at once, so a node added to a box that is already ticked starts out right.
  onChangeNode(isSelected() ? ControlState::Selected : ControlState::Normal);
}

void Checkbox::onChangeNode(ControlState state) {
  for (const auto& [shownIn, node] : stateNodes_) {
    if (node) node->setVisible(shownIn == state);
  }
}

void Checkbox::onStateNormal() {
  onChangeNode(ControlState::Normal);
  Button::onStateNormal();
}

void Checkbox::onStateSelected() {
  onChangeNode(ControlState::Selected);
  Button::onStateSelected();
}

}  // namespace tarvo
