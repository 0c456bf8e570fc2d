/*
 * Holds three separate records: a stack of open nodes for the back key, and a queue each for
 * toasts and notices. Each queue feeds one reused popup. When that popup closes, BasePopup::hide
 * calls popupClosed, which takes the next entry, so the manager has to stay its delegate for the
 * queue to move on.
 */
#include "framework/ui/popups/PopupManager.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/ui/popups/Popup.h"

namespace tarvo {
namespace {

constexpr float kToastSeconds = 3;
constexpr float kHurriedToastSeconds = 1.5f;  // while others wait
constexpr float kNoticeSeconds = 4;

// A popup in its hide animation still has a parent but no longer counts as open, so the back key
// goes on to the one beneath.
bool isOpen(const engine::Node& node) {
  const auto* popup = dynamic_cast<const BasePopup*>(&node);
  return node.parent() && !(popup && popup->isClosing());
}

}  // namespace

using engine::Node;
using engine::Shared;

PopupManager* PopupManager::getInstanse() { return &engine::immortal<PopupManager>(); }

void PopupManager::showPopup(Shared<Node> node, bool onStack) {
  engine::Scene* scene = engine::Director::get().scene();
  if (!node || !scene) return;
  node->removeFromParent();
  scene->addChild(node, node == toast_ || node == topdown_ ? kNoticeZOrder : kPopupZOrder);
  // The node already has its parent, so show is given none and just plays the animation.
  if (auto* popup = dynamic_cast<BasePopup*>(node.get())) popup->show();
  if (onStack) stack_.push_back(std::move(node));
}

void PopupManager::hidePopup(Node* node) {
  // The stack may hold the last reference, and the next step drops it.
  const Shared<Node> kept = node;
  // Off the stack first: a closing callback may well show the same popup again.
  removeFromStack(node);
  if (!node || !node->parent()) return;
  if (auto* popup = dynamic_cast<BasePopup*>(node)) {
    popup->willHide();
  } else {
    node->removeFromParent();
  }
}

// Erases every entry for the node, as one that was shown twice is on the stack twice.
void PopupManager::removeFromStack(Node* node) { std::erase(stack_, Shared(node)); }

Node* PopupManager::onTop() {
  while (!stack_.empty() && !isOpen(*stack_.back())) stack_.pop_back();
  return stack_.empty() ? nullptr : stack_.back().get();
}

bool PopupManager::popPopup() {
  Node* top = onTop();
  if (!top) return false;
  hidePopup(top);
  return true;
}

void PopupManager::clearPopup() {
  // Works on the old stack, last opened first, so a popup that a closing callback shows lands on
  // the new stack and is left open.
  for (auto open = std::exchange(stack_, {}); !open.empty(); open.pop_back()) hidePopup(open.back().get());
}

void PopupManager::showMessage(const std::string& text) {
  const auto popup = Popup::create();
  if (!popup) return;
  popup->setDelegate(this);
  popup->setMessage(text);
  showPopup(popup);
}

void PopupManager::showToast(const std::string& text) {
  if (!toast_) toast_ = ToastMessage::create();
  if (!toast_) return;
  toast_->setDelegate(this);
  toasts_.push_back(text);
  showNextToast();
}

void PopupManager::showNextToast() {
  if (toasts_.empty() || toast_->isShowing()) return;
  toast_->setMessage(toasts_.front());
  // Counted before the pop, so 1 means that nobody waits. Of three toasts asked for in a row, the
  // first gets 3 seconds, the second 1.5 because the third is waiting, and the third 3. The time
  // must be set before showPopup, since the timer starts on entering the scene.
  toast_->setTimeToClose(toasts_.size() == 1 ? kToastSeconds : kHurriedToastSeconds);
  toasts_.pop_front();
  showPopup(toast_, false);
}

void PopupManager::showTopdown(const std::string& text, const std::string& detail,
                               const std::string& picture) {
  if (!topdown_) topdown_ = TopdownMessage::create();
  if (!topdown_) return;
  topdown_->setDelegate(this);
  topdown_->setTimeToClose(kNoticeSeconds);
  notices_.push_back({.picture = picture, .detail = detail, .text = text});
  showNextNotice();
}

void PopupManager::showNextNotice() {
  if (notices_.empty() || topdown_->isShowing()) return;
  engine::log("Show Message");
  topdown_->updateData(notices_.front());
  notices_.pop_front();
  // Goes through the popup's own showPopup, which puts it on the stack; unlike a toast, a notice
  // can be closed by the back key.
  topdown_->showPopup();
}

void PopupManager::popupClosed(BasePopup* popup) {
  // A popup closed by its timer never went through hidePopup, so it may still be on the stack.
  removeFromStack(popup);
  if (popup == topdown_.get()) showNextNotice();
  if (popup == toast_.get()) showNextToast();
}

void PopupManager::configPopup(std::string popupBackground, std::string toastBackground, std::string font,
                               float fontSize, engine::Size popupSize) {
  config_ = {std::move(popupBackground), std::move(toastBackground), std::move(font), fontSize, popupSize};
}

}  // namespace tarvo
