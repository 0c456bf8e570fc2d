/*
 * Builds a button around one picture and keeps that picture in the middle whenever the button is
 * resized.
 */
#include "table/view/HoleEffect.h"

#include "framework/ui/Factories.h"

namespace kavo {

engine::Shared<HoleEffect> HoleEffect::create(std::string_view picture) {
  auto marker = engine::make<HoleEffect>();
  return marker->initWithNameFile(picture) ? marker : nullptr;
}

bool HoleEffect::initWithNameFile(std::string_view picture) {
  if (!initWithFrame(nullptr, false)) return false;
  picture_ = tarvo::addSprite(this, picture, tarvo::middleOf(this)).get();
  return picture_ != nullptr;
}

void HoleEffect::setContentSize(engine::Size size) {
  Button::setContentSize(size);
  // A resize can come before initWithNameFile has added the picture.
  if (picture_) picture_->setPosition(size.center());
}

}  // namespace kavo
