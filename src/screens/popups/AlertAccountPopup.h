// The question put when a social account that already holds progress is connected: which progress to keep.
#pragma once

#include <functional>

#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/ScalePopup.h"
#include "screens/popups/ItemAccount.h"

namespace tarvo {
class ZrObject;
}

namespace kavo {

class AlertAccountPopup : public tarvo::ScalePopup {
 public:
  using Choice = std::function<void()>;

  static engine::Shared<AlertAccountPopup> create() { return engine::create<AlertAccountPopup>(); }
  bool init() override;

  /// `account` is the social account's progress, {"star", "gold"}; the player's own is the current one's.
  void applyData(const tarvo::ZrObject& account);
  /// Each is called as its card's keep button closes the popup.
  void setOnclickSelectFb(Choice choice) { selectFb_ = std::move(choice); }
  void setOnclickSelectCurent(Choice choice) { selectCurent_ = std::move(choice); }

  ItemAccount* getCurrentCard() const { return currentCard_.get(); }
  ItemAccount* getFacebookCard() const { return facebookCard_.get(); }
  tarvo::Button* getKeepCurrentButton() const { return keepCurrent_.get(); }
  tarvo::Button* getKeepFacebookButton() const { return keepFacebook_.get(); }
  tarvo::Button* getCloseButton() const { return close_.get(); }

 private:
  engine::Shared<tarvo::Button> addKeepButton(float x, const Choice& choice);

  engine::Shared<ItemAccount> currentCard_;
  engine::Shared<ItemAccount> facebookCard_;
  engine::Shared<tarvo::Button> keepCurrent_;
  engine::Shared<tarvo::Button> keepFacebook_;
  engine::Shared<tarvo::Button> close_;
  Choice selectFb_;
  Choice selectCurent_;
};

}  // namespace kavo
