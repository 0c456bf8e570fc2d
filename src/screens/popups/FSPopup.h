// A popup over the whole screen that slides up from below, with a close button near the top right corner.
#pragma once

#include <string>

#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/BasePopup.h"

namespace kavo {

/// Put what it shows in it with `addContent`.
class FSPopup : public tarvo::BasePopup {
 public:
  static engine::Shared<FSPopup> create() { return engine::create<FSPopup>(); }
  bool init() override;

  void showPopup() override;
  void addContent(engine::Shared<engine::Node> node);
  /// Replaces the panel. The new one stays still behind the sliding content.
  void setBackground(engine::Shared<engine::Node> node);
  engine::Node* getBackground() const { return background_.get(); }
  /// A frame of a loaded sheet, or else a picture file.
  void setButtonCloseWithFile(const std::string& name);
  /// In the content's coordinates.
  void setBtnClosePosition(engine::Vec2 position);
  tarvo::Button* getButtonClose() const { return buttonClose_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  engine::Shared<engine::Node> content_;
  engine::Shared<engine::Node> background_;
  engine::Shared<tarvo::Button> buttonClose_;
};

}  // namespace kavo
