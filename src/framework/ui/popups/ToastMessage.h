// A short text that fades in and out in the lower part of the screen and lets touches through.
#pragma once

#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/BasePopup.h"

namespace tarvo {

/// Show one with `PopupManager::showToast`.
class ToastMessage : public BasePopup {
 public:
  static engine::Shared<ToastMessage> create(const std::string& text = {});
  bool init() override;

  /// A language key, or a text to show as it is. The background is fitted round it.
  void setMessage(const std::string& text);
  LocalizationLabel* getMessageLabel() const { return label_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  void fitBackground();

  engine::Shared<LocalizationLabel> label_;
};

}  // namespace tarvo
