// A rectangle of a texture: one picture of an atlas, or a whole file.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Never changes once made. Frames are stored upright and untrimmed.
class SpriteFrame : public RefCounted {
 public:
  /// `pixelRect` counts from the texture's top left, y down.
  SpriteFrame(Shared<Texture> texture, const Rect& pixelRect);

  /// The whole picture; nothing when there is none.
  static Shared<SpriteFrame> fromTexture(Shared<Texture> texture);
  static Shared<SpriteFrame> fromFile(std::string_view file);

  Texture* texture() const { return texture_.get(); }
  const Rect& pixelRect() const { return pixelRect_; }
  /// In points: the pixels over the content scale.
  Size size() const;

  /// A window on this frame, in points from the frame's top left, y down. It is cut to the frame.
  Shared<SpriteFrame> cut(const Rect& window) const;

 private:
  Shared<Texture> texture_;
  Rect pixelRect_;
};

}  // namespace engine
