// A sprite that scales every picture it is given to its display size, keeping the proportions.
#pragma once

#include "engine/scene/Sprite.h"

namespace tarvo {

/// Apart from the first, the factories give nothing when there is no such picture. A `window` is in points
/// from the picture's top left.
class ImageView : public engine::Sprite {
 public:
  static engine::Shared<ImageView> create() { return engine::make<ImageView>(); }
  static engine::Shared<ImageView> create(std::string_view file);
  static engine::Shared<ImageView> create(std::string_view file, const engine::Rect& window);
  static engine::Shared<ImageView> createWithTexture(engine::Shared<engine::Texture> texture);
  static engine::Shared<ImageView> createWithTexture(engine::Shared<engine::Texture> texture,
                                                     const engine::Rect& window);
  static engine::Shared<ImageView> createWithSpriteFrame(engine::Shared<engine::SpriteFrame> frame);
  static engine::Shared<ImageView> createWithSpriteFrameName(std::string_view name);

  void setSpriteFrame(engine::Shared<engine::SpriteFrame> frame) override;
  /// Applies from the next picture on. The width decides; the height only where the width is 0.
  engine::Size getDisplaySize() const { return displaySize_; }
  void setDisplaySize(engine::Size size) { displaySize_ = size; }

 private:
  engine::Size displaySize_;
};

}  // namespace tarvo
