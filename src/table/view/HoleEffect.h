// The number on a pocket, which is also the button for calling that pocket.
#pragma once

#include <string_view>

#include "framework/ui/controls/Button.h"

namespace kavo {

class HoleEffect : public tarvo::Button {
 public:
  /// Nothing when there is no such picture.
  static engine::Shared<HoleEffect> create(std::string_view picture);
  bool initWithNameFile(std::string_view picture);

  void setContentSize(engine::Size size) override;
  void showEffect(bool show) { picture_->setVisible(show); }
  void disableTouch(bool disable) { enable(!disable); }

 private:
  engine::Sprite* picture_ = nullptr;
};

}  // namespace kavo
