// A player's or a friend's picture at a fixed width: a frame or a file to start with, and later whatever
// the picture cache brings.
#pragma once

#include <string>

#include "framework/ui/display/ImageView.h"

namespace kavo {

class Avatar : public tarvo::ImageView {
 public:
  /// `picture` is a sprite frame's name or a file; an empty one gives an empty square of that width. A
  /// picture wider than `width` is scaled down to it.
  static engine::Shared<Avatar> create(float width, const std::string& picture);
  bool initWithPicture(float width, const std::string& picture);

  /// Shows that frame or file at the avatar's width.
  void showPicture(const std::string& picture);
  float getWidth() const { return width_; }

  void setSpriteFrame(engine::Shared<engine::SpriteFrame> frame) override;

 private:
  float width_ = 0;  // points
};

}  // namespace kavo
