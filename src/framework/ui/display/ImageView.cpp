#include "framework/ui/display/ImageView.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

namespace tarvo {

using engine::Shared;
using engine::SpriteFrame;

Shared<ImageView> ImageView::create(std::string_view file) {
  return createWithTexture(engine::textures::load(file));
}

Shared<ImageView> ImageView::create(std::string_view file, const engine::Rect& window) {
  return createWithTexture(engine::textures::load(file), window);
}

Shared<ImageView> ImageView::createWithTexture(Shared<engine::Texture> texture) {
  return createWithSpriteFrame(SpriteFrame::fromTexture(std::move(texture)));
}

Shared<ImageView> ImageView::createWithTexture(Shared<engine::Texture> texture, const engine::Rect& window) {
  const auto whole = SpriteFrame::fromTexture(std::move(texture));
  return whole ? createWithSpriteFrame(whole->cut(window)) : nullptr;
}

Shared<ImageView> ImageView::createWithSpriteFrame(Shared<SpriteFrame> frame) {
  if (!frame) return nullptr;
  auto view = create();
  view->setSpriteFrame(std::move(frame));
  return view;
}

Shared<ImageView> ImageView::createWithSpriteFrameName(std::string_view name) {
  return createWithSpriteFrame(engine::frames::find(name));
}

void ImageView::setSpriteFrame(Shared<SpriteFrame> frame) {
  Sprite::setSpriteFrame(std::move(frame));
  if (displaySize_.width != 0 && width() != 0) {
    setScale(displaySize_.width / width());
  } else if (displaySize_.height != 0 && height() != 0) {
    setScale(displaySize_.height / height());
  }
}

}  // namespace tarvo
