// Puts popups over the running scene, keeps them in a stack for the back key, and queues toasts and notices.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/ui/popups/PopupConfig.h"
#include "framework/ui/popups/PopupDelegate.h"
#include "framework/ui/popups/ToastMessage.h"
#include "framework/ui/popups/TopdownMessage.h"

namespace tarvo {

class PopupManager : public engine::RefCounted, public PopupDelegate {
 public:
  static constexpr int kPopupZOrder = 1000;
  static constexpr int kNoticeZOrder = 2000;

  static PopupManager* getInstanse();

  /// Any node will do; a `BasePopup` is also animated. Only what is `onStack` is found by the back key.
  void showPopup(engine::Shared<engine::Node> node, bool onStack = true);
  void hidePopup(engine::Node* node);
  void removeFromStack(engine::Node* node);
  /// The stacked popup that was opened last and is still open.
  engine::Node* onTop();
  /// Closes that one; false when there is none.
  bool popPopup();
  void clearPopup();

  // Each `text` is a language key, or a text to show as it is.

  void showMessage(const std::string& text);
  /// Toasts show one at a time, in the order asked for; so do the notices.
  void showToast(const std::string& text);
  void showTopdown(const std::string& text, const std::string& detail = {}, const std::string& picture = {});
  /// The one toast, and the one banner; nothing before their first use.
  ToastMessage* getToast() const { return toast_.get(); }
  TopdownMessage* getTopdown() const { return topdown_.get(); }

  void configPopup(std::string popupBackground, std::string toastBackground, std::string font, float fontSize,
                   engine::Size popupSize);
  const PopupConfig& getPopupConfig() const { return config_; }
  void setPopupConfig(PopupConfig config) { config_ = std::move(config); }

  void popupClosed(BasePopup* popup) override;

 private:
  void showNextToast();
  void showNextNotice();

  PopupConfig config_;
  std::vector<engine::Shared<engine::Node>> stack_;  // the last opened last
  engine::Shared<ToastMessage> toast_;
  std::deque<std::string> toasts_;
  engine::Shared<TopdownMessage> topdown_;
  std::deque<TopdownMessage::TopdownInfo> notices_;
};

}  // namespace tarvo
