#include "framework/ui/controls/BaseGroup.h"

#include <algorithm>

namespace tarvo {

void BaseGroup::addButton(engine::Shared<Button> button) { join(std::move(button), buttons_.size()); }

void BaseGroup::insertButton(engine::Shared<Button> button, int index) {
  if (std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end()) return;
  const int last = std::max(static_cast<int>(buttons_.size()) - 1, 0);
  join(std::move(button), std::clamp(index, 0, last));
}

void BaseGroup::join(engine::Shared<Button> button, size_t index) {
  if (!button) return;
  button->setOnClick([group = std::weak_ptr(self_), sender = button.get()] {
    if (const auto alive = group.lock()) (*alive)->onTouch(sender);
  });
  buttons_.insert(buttons_.begin() + static_cast<std::ptrdiff_t>(index), std::move(button));
}

void BaseGroup::removeButton(Button* button) {
  if (!button) return;
  button->setOnClick(nullptr);
  std::erase(buttons_, engine::Shared(button));
}

void BaseGroup::onTouch(Button* sender) {
  if (focus_ == sender) return;
  reset();
  focus_ = sender;
  sender->changeSelect(true);
  if (const auto callback = onChange_) callback(sender);
}

void BaseGroup::setFocus(Button* button, bool click) {
  if (button) click ? button->performClick() : onTouch(button);
}

void BaseGroup::setFocusAtIndex(int index, bool click) { setFocus(buttonAt(index), click); }

Button* BaseGroup::buttonAt(int index) const {
  return index >= 0 && index < std::ssize(buttons_) ? buttons_[index].get() : nullptr;
}

void BaseGroup::reset() {
  if (const auto focus = std::exchange(focus_, nullptr)) focus->changeSelect(false);
}

}  // namespace tarvo
