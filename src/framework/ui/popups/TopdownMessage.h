// A banner that drops in from the top edge with a text and, optionally, a downloaded picture.
#pragma once

#include "framework/ui/display/ImageView.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/BasePopup.h"

namespace tarvo {

/// Show one with `PopupManager::showTopdown`.
class TopdownMessage : public BasePopup {
 public:
  struct TopdownInfo {
    std::string picture;  // an address; empty for none
    std::string detail;
    std::string text;  // a language key, or a text to show as it is
  };

  static engine::Shared<TopdownMessage> create() { return engine::create<TopdownMessage>(); }
  bool init() override;

  using BasePopup::updateData;
  void updateData(const TopdownInfo& info);
  LocalizationLabel* getMessageLabel() const { return label_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  enum class Layout { WithDetail = 0, WithPicture = 1, TextOnly = 2 };

  void fetchPicture();
  void layoutSubview();

  engine::Shared<ImageView> picture_;
  engine::Shared<LocalizationLabel> label_;
  std::string pictureAddress_;
  Layout layout_ = Layout::TextOnly;
};

}  // namespace tarvo
