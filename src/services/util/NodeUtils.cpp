/*
 * Shortcuts over engine nodes, popups and the native shell; the only thing they remember between
 * calls is the last accepted click, kept on the node itself.
 */
#include "services/util/NodeUtils.h"

#include "engine/core/Clock.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ScreenCapture.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/PopupManager.h"

namespace kavo {

void changeFrameImage(engine::Sprite* sprite, const std::string& name) {
  if (sprite) sprite->setPicture(name);
}

void changeFrameImage(engine::NineSliceSprite* sprite, const std::string& name) {
  const auto frame = engine::frames::find(name);
  if (!sprite || !frame) return;
  // Read before the swap and put back after it, so the node keeps its size whatever the new frame
  // measures.
  const engine::Size size = sprite->getContentSize();
  sprite->setSpriteFrame(frame);
  sprite->setContentSize(size);
}

void setBackgroupImageButton(tarvo::Button* button, const std::string& name) {
  if (const auto frame = engine::frames::findOrLoad(name); button && frame) button->setBackgroundImage(frame);
}

engine::Sprite* addColorBg(engine::Node* parent, uint32_t color, int alpha, engine::Size size,
                           engine::Vec2 position) {
  const auto sprite = engine::Sprite::create();
  sprite->setPicture("white.png");
  sprite->setContentSize(size);
  // Each cast keeps the low eight bits: 0xFF8040 gives 255, 128 and 64.
  sprite->setColor(
      {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color)});
  sprite->setOpacity(static_cast<uint8_t>(alpha));
  sprite->setPosition(position);
  parent->addChild(sprite);
  return sprite.get();
}

void popToast(const std::string& text) { tarvo::PopupManager::getInstanse()->showToast(text); }

void shareScreen() {
  engine::captureScreen("share_screenshot.png", [](bool written, const std::string& path) {
    if (written) tarvo::NativeUtils::getInstance()->shareImage(path, {});
  });
}

bool canClick(engine::Node* node, int interval) {
  if (!node) return true;
  const int64_t now = engine::clock::wallSeconds();
  // The sum is taken in 64 bits so that it cannot overflow. With tag 100 and interval 2, clicks
  // are refused through second 102 and accepted from 103. A refused click leaves the tag alone and
  // so does not prolong the wait.
  if (now <= int64_t{node->tag()} + interval) return false;
  node->setTag(static_cast<int>(now));
  return true;
}

}  // namespace kavo
