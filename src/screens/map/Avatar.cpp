/*
 * Finds a picture among the sprite frames first and then as a file, and fits it to the avatar's
 * width. A name found in neither leaves the present picture.
 */
#include "screens/map/Avatar.h"

#include <algorithm>

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

namespace kavo {

engine::Shared<Avatar> Avatar::create(float width, const std::string& picture) {
  auto avatar = engine::make<Avatar>();
  if (!avatar->initWithPicture(width, picture)) return nullptr;
  return avatar;
}

bool Avatar::initWithPicture(float width, const std::string& picture) {
  // Set before the picture is shown, because setSpriteFrame() scales by it.
  width_ = width;
  setContentSize({width, width});
  showPicture(picture);
  return true;
}

void Avatar::showPicture(const std::string& picture) {
  if (picture.empty()) return;
  if (auto frame = engine::frames::find(picture)) {
    setSpriteFrame(std::move(frame));
  } else {
    if (auto texture = engine::textures::load(picture))
      setSpriteFrame(engine::SpriteFrame::fromTexture(texture));
  }
}

void Avatar::setSpriteFrame(engine::Shared<engine::SpriteFrame> frame) {
  // Every picture, the downloaded ones too, keeps to the avatar's width; a small one is not blown up.
  ImageView::setSpriteFrame(std::move(frame));
  const float pictureWidth = width();
  // For a width of 80, a picture 200 wide is scaled by 0.4, and one 50 wide stays at 1.
  setScale(pictureWidth > width_ && pictureWidth > 0 ? width_ / pictureWidth : 1.0f);
}

}  // namespace kavo
