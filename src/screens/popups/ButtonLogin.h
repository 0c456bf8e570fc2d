// The large text button of the splash screen and of the level result: a picture with a caption on it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"

namespace kavo {

class ButtonLogin : public engine::Node {
 public:
  /// In layout units.
  static constexpr float kWidth = 316;
  static constexpr float kHeight = 108;

  static engine::Shared<ButtonLogin> create();
  bool init() override;

  /// Replaces the click callback; an empty one leaves the button doing nothing.
  void setOnclick(std::function<void()> callback) { onClick_ = std::move(callback); }
  /// A language key, or a text to show as it is.
  void setText(const std::string& key);
  /// The button has no light to play.
  void effectLight() {}

  tarvo::Button* getButton() const { return button_.get(); }
  tarvo::LocalizationLabel* getLabel() const { return label_.get(); }

 private:
  std::function<void()> onClick_;
  engine::Shared<tarvo::Button> button_;
  engine::Shared<tarvo::LocalizationLabel> label_;
};

}  // namespace kavo
