// The plain message box. It has no buttons: a tap outside closes it.
#pragma once

#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/BasePopup.h"

namespace tarvo {

class Popup : public BasePopup {
 public:
  static engine::Shared<Popup> create() { return engine::create<Popup>(); }
  bool init() override;

  /// A language key, or a text to show as it is.
  void setMessage(const std::string& text) { message_->setKeyText(text); }
  LocalizationLabel* getMessageLabel() const { return message_.get(); }

 private:
  engine::Shared<LocalizationLabel> message_;
};

}  // namespace tarvo
