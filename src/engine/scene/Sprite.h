// A node that shows a picture.
#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored in its middle. Each new picture gives it that picture's size; a size set afterwards stretches
/// the picture. Without a picture it draws nothing.
class Sprite : public Node {
 public:
  Sprite() { setAnchor(anchor::kCenter); }
  static Shared<Sprite> create() { return make<Sprite>(); }
  /// From the cached frame of that name, else from the picture file; nothing when there is neither.
  static Shared<Sprite> create(std::string_view frameOrFile);
  /// Nothing without a frame.
  static Shared<Sprite> create(Shared<SpriteFrame> frame);

  SpriteFrame* spriteFrame() const { return frame_.get(); }
  Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

  /// Changes whenever the sprite is given a picture, even the one it has.
  unsigned pictureSerial() const { return pictureSerial_; }

  /// Every change of picture goes through here. No frame empties the sprite.
  virtual void setSpriteFrame(Shared<SpriteFrame> frame);
  /// The cached frame of that name, else the picture file. These three keep the old picture and give false
  /// when there is no new one.
  bool setPicture(std::string_view frameOrFile);
  /// The whole of a picture file or texture.
  bool setTexture(std::string_view file);
  bool setTexture(Shared<Texture> texture);

  /// Mirrors the picture within the node; children and the anchor stay as they are.
  bool isFlippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  bool showIfFound(Shared<SpriteFrame> frame);

  Shared<SpriteFrame> frame_;
  unsigned pictureSerial_ = 0;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
