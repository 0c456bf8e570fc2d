/*
 * Finds a frame for a sprite, shows it and draws it as a single tile. The setters that look up a
 * picture go through `showIfFound`, which leaves the sprite untouched on failure; on success
 * `setSpriteFrame` changes the frame, the serial and the size together.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {

Shared<Sprite> Sprite::create(std::string_view frameOrFile) {
  return create(frames::findOrLoad(frameOrFile));
}

Shared<Sprite> Sprite::create(Shared<SpriteFrame> frame) {
  auto sprite = create();
  // A failed lookup drops the new sprite, so callers get null rather than an empty one.
  return sprite->showIfFound(std::move(frame)) ? sprite : nullptr;
}

void Sprite::setSpriteFrame(Shared<SpriteFrame> frame) {
  frame_ = std::move(frame);
  ++pictureSerial_;
  setContentSize(frame_ ? frame_->size() : Size{});
}

bool Sprite::setPicture(std::string_view frameOrFile) { return showIfFound(frames::findOrLoad(frameOrFile)); }

bool Sprite::setTexture(std::string_view file) { return showIfFound(SpriteFrame::fromFile(file)); }

bool Sprite::setTexture(Shared<Texture> texture) {
  return showIfFound(SpriteFrame::fromTexture(std::move(texture)));
}

bool Sprite::showIfFound(Shared<SpriteFrame> frame) {
  if (!frame) return false;
  setSpriteFrame(std::move(frame));
  return true;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
  if (!frame_) return;
  const Tile tile = Tile{frame_->pixelRect(), {{}, ownSize()}}.mirrored(flippedX_, flippedY_);
  renderer.drawPicture(*frame_->texture(), tile, toWorld, displayColor());
}

}  // namespace engine
