/*
 * Joins the engine's edit box to the touch mix-in and to the language system. Each touch event is
 * offered to the nearest touchable ancestor, and the answer decides whether the edit box gets the
 * event itself or a cancel. The placeholder is kept as a key and translated again on entering the
 * scene and on each language event. Sizes are kept as a text area plus padding, from which the
 * background's size is derived.
 */
#include "framework/ui/controls/TextField.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "framework/core/EventNames.h"
#include "framework/core/Language.h"

namespace tarvo {

using engine::NineSliceSprite;
using engine::Shared;
using engine::Size;
using engine::SpriteFrame;
using engine::Touch;

Shared<TextField> TextField::create(Size size, Shared<SpriteFrame> normal, Shared<SpriteFrame> highlighted,
                                    Shared<SpriteFrame> disabled) {
  auto field = engine::make<TextField>();
  if (!normal || !field->initWithSizeAndBackgroundSprite(size, NineSliceSprite::create(std::move(normal))))
    return nullptr;
  field->setBackgroundSpriteForState(NineSliceSprite::create(std::move(highlighted)), State::Highlighted);
  field->setBackgroundSpriteForState(NineSliceSprite::create(std::move(disabled)), State::Disabled);
  return field;
}

Shared<TextField> TextField::create(Size size, std::string_view normalFile, std::string_view highlightedFile,
                                    std::string_view disabledFile) {
  const auto load = [](std::string_view file) {
    // An empty name means no picture and skips the loader; for the normal picture, create then
    // returns null.
    return file.empty() ? nullptr : SpriteFrame::fromFile(file);
  };
  return create(size, load(normalFile), load(highlightedFile), load(disabledFile));
}

bool TextField::initWithSizeAndBackgroundSprite(Size size, Shared<NineSliceSprite> background) {
  if (!EditBox::initWithSizeAndBackgroundSprite(size, std::move(background))) return false;
  setTextAlign(engine::TextAlign::Left);
  // Makes the edit box report its return to editBoxReturn below.
  setDelegate(this);
  return true;
}

void TextField::onEnter() {
  EditBox::onEnter();
  // Catches up with a language change made while the field was off the scene and not listening.
  translatePlaceholder();
  language_ =
      engine::events::listen(eventName::kLanguage, [this](const std::any&) { translatePlaceholder(); });
}

void TextField::onExit() {
  // The handler holds a bare this, so the subscription must not outlast the field's time in the
  // scene.
  language_.reset();
  EditBox::onExit();
}

void TextField::setPlaceKeyHole(std::string key) {
  placeKeyHole_ = std::move(key);
  setPlaceholder(translate(placeKeyHole_));
}

void TextField::translatePlaceholder() {
  // Without a key, a placeholder that was set as plain text survives a language change.
  if (!placeKeyHole_.empty()) setPlaceholder(translate(placeKeyHole_));
}

void TextField::editBoxReturn(EditBox& box) {
  if (const auto callback = onReturn_) callback(&box, returnType());
}

void TextField::setNoBackground(bool none) {
  // The sprite stays in place and is only made transparent, so its layout carries on and it can be
  // shown again.
  if (NineSliceSprite* background = backgroundSprite()) background->setOpacity(none ? 0 : 255);
}

void TextField::enable(bool enabled) {
  // The mix-in's listener and the edit box each have their own switch, so both are set.
  TouchInterface::enable(enabled);
  setEnabled(enabled);
}

Size TextField::backgroundSize() const { return {width() + 2 * padding_.x, height() + 2 * padding_.y}; }

void TextField::setPreferredSize(Size size) {
  // A size of 300 by 60 with a padding of 10 and 5 leaves a text area of 280 by 50. Padding larger
  // than the size gives 0, not a negative length.
  setContentSize({std::max(size.width - 2 * padding_.x, 0.0f), std::max(size.height - 2 * padding_.y, 0.0f)});
  resizeBg();
}

void TextField::setPadding(engine::Vec2 padding) {
  // Measured with the old padding, so the outer size stays and the text area gives way: at 300
  // wide, going from 10 to 20 shrinks it from 280 to 260.
  const Size outer = backgroundSize();
  padding_ = padding;
  setPreferredSize(outer);
}

bool TextField::onTouchBegan(const Touch& touch) {
  if (!EditBox::onTouchBegan(touch)) return false;
  // Resets what the last touch left before an ancestor is offered this one and can read the
  // distance and direction.
  startMeasuring(touch);
  transferTouchEvent(touch, *this);
  return true;
}

void TextField::onTouchMoved(const Touch& touch) {
  measure(touch);
  // Cancelling takes the highlight off.
  transferTouchEvent(touch, *this) ? EditBox::onTouchCancelled(touch) : EditBox::onTouchMoved(touch);
}

void TextField::onTouchEnded(const Touch& touch) {
  // The offer comes first, as its answer picks both the event to announce and how the edit box's
  // touch finishes.
  const bool taken = transferTouchEvent(touch, *this);
  engine::events::announce(taken ? eventName::kEditboxNoTouchEvent : eventName::kEditboxTouchEvent);
  taken ? EditBox::onTouchCancelled(touch) : EditBox::onTouchEnded(touch);
}

void TextField::onTouchCancelled(const Touch& touch) {
  transferTouchEvent(touch, *this);
  EditBox::onTouchCancelled(touch);
}

}  // namespace tarvo
