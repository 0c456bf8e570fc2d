// A message box with a button to accept and one to decline. Either closes it.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/Popup.h"

namespace kavo {

class ConfirmPopup : public tarvo::Popup {
 public:
  using ButtonAction = tarvo::ViewControl::Callback;

  /// The message and the buttons' texts are language keys, or texts to show as they are.
  static engine::Shared<ConfirmPopup> create(const std::string& message = {});
  bool init() override;

  /// Without a text for declining there is one button, in the middle. An empty action leaves the one there
  /// is.
  void showButton(const std::string& okText, const std::string& cancelText, ButtonAction onOk = {},
                  ButtonAction onCancel = {});
  void addOkAction(ButtonAction action) { okAction_ = std::move(action); }
  void addCancelAction(ButtonAction action) { cancelAction_ = std::move(action); }

  tarvo::Button* getOkButton() const { return okButton_.get(); }
  tarvo::Button* getCancelButton() const { return cancelButton_.get(); }

 protected:
  template <class Kind>
  static engine::Shared<Kind> createWithMessage(const std::string& message) {
    auto popup = engine::create<Kind>();
    if (popup && !message.empty()) popup->setMessage(message);
    return popup;
  }

 private:
  /// `action` is the field that the button reads when clicked.
  engine::Shared<tarvo::Button> addChoice(std::string_view picture, float x, const ButtonAction& action);

  ButtonAction okAction_;
  ButtonAction cancelAction_;
  engine::Shared<tarvo::Button> okButton_;
  engine::Shared<tarvo::Button> cancelButton_;
};

}  // namespace kavo
