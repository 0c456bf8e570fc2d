/*
 * Describes a picture as a shared texture and a rectangle in its pixels, converting to and from
 * points by the view's content scale.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"

namespace engine {

SpriteFrame::SpriteFrame(Shared<Texture> texture, const Rect& pixelRect)
    : texture_(std::move(texture)), pixelRect_(pixelRect) {}

Shared<SpriteFrame> SpriteFrame::fromTexture(Shared<Texture> texture) {
  if (!texture) return nullptr;
  // Read before the texture is moved away.
  const auto rect = texture->pixelRect();
  return make<SpriteFrame>(std::move(texture), rect);
}

Shared<SpriteFrame> SpriteFrame::fromFile(std::string_view file) { return fromTexture(textures::load(file)); }

Size SpriteFrame::size() const { return pixelRect_.size / view().contentScale(); }

// At a content scale of 2, a window at (10, 5) in a frame at (100, 50) starts at pixel (120, 60).
Shared<SpriteFrame> SpriteFrame::cut(const Rect& window) const {
  const float scale = view().contentScale();
  const Rect pixels{pixelRect_.origin + window.origin * scale, window.size * scale};
  return make<SpriteFrame>(texture_, pixels.intersection(pixelRect_));
}

}  // namespace engine
