/*
 * Queues messages and plays them one at a time on a single strip. `showNotify` adds to the queue
 * and `showNoti` takes the front message, unless `showing_` says that the strip is busy. It then
 * runs a slide in, a wait and a slide out, whose last step is `hide`. `hide` frees the strip and
 * calls `showNoti` again, which keeps the chain going until the queue is empty.
 */
#include "table/view/BoardNoti.h"

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "framework/core/Format.h"
#include "framework/core/Scale.h"
#include "framework/ui/Fonts.h"
#include "simulation/physics/BallType.h"

namespace kavo {
namespace {

constexpr float kSlideSeconds = 0.15f;
// Layout units.
constexpr float kTextSize = 20;
constexpr float kLeftMargin = 20;
constexpr float kIconGap = 10;

}  // namespace

namespace act = engine::act;
using tarvo::fScale;

engine::Shared<BoardNoti> BoardNoti::create(engine::Size size, engine::Vec2 hidePosition,
                                            engine::Vec2 showPosition) {
  auto strip = engine::create<BoardNoti>();
  if (!strip) return nullptr;
  strip->setHidePosition(hidePosition);
  strip->setShowPosition(showPosition);
  strip->setContentSize(size);
  return strip;
}

bool BoardNoti::init() {
  auto label = engine::Label::create("", tarvo::font::kBold, fScale(kTextSize));
  if (!label) return false;
  setMessage(std::move(label));
  setIgnoresAnchor(false);
  setVisible(false);
  return true;
}

void BoardNoti::setMessage(engine::Shared<engine::Label> label) {
  if (message_) message_->removeFromParent();
  message_ = std::move(label);
  addChild(message_);
}

void BoardNoti::onEnter() {
  Layer::onEnter();
  // `create` sets the hide position after `init`, so the strip takes it up here, ready for the
  // first slide.
  setPosition(hidePosition_);
}

void BoardNoti::onExit() {
  // The screen is kept. Left half-way through a message, the strip would never take another.
  stopActions();
  // Emptied before `hide`, which would otherwise start the next message on a strip that is
  // leaving.
  queue_.clear();
  hide();
  Layer::onExit();
}

void BoardNoti::showNotify(std::string text, uint32_t balls) {
  queue_.push_back({std::move(text), balls});
  showNoti();
}

void BoardNoti::showNoti() {
  if (showing_ || queue_.empty()) return;
  // The queue still holds the message about to be shown. With the default 2 seconds, a lone
  // message stays 2 and one with others behind it stays 1; a message that arrives later does not
  // shorten the stay.
  const float stay = queue_.size() == 1 ? timeDisplay_ : timeDisplay_ / 2;
  showing_ = true;
  setVisible(true);
  // `updateData` gets a reference into the queue, so the message is popped afterwards.
  updateData(queue_.front());
  queue_.pop_front();
  stopActions();
  run(act::sequence({act::moveTo(kSlideSeconds, showPosition_), act::wait(stay),
                     act::moveTo(kSlideSeconds, hidePosition_), act::call([this] { hide(); })}));
}

void BoardNoti::hide() {
  showing_ = false;
  setVisible(false);
  // The icons leave the strip but stay in `icons_`, from where `addIcons` puts them back.
  for (const auto& icon : icons_) icon->removeFromParent();
  showNoti();
}

void BoardNoti::updateData(const NotiInfo& info) {
  const bool alone = info.balls == 0;
  const float left = alone ? 0 : fScale(kLeftMargin);
  // Text without balls is centred over the whole strip. Beside balls the width is left open, so
  // that the label's own width tells where the icons start.
  message_->setDimensions({alone ? std::floor(width()) : 0, std::floor(height())});
  message_->setAlignment(alone ? engine::TextAlign::Center : engine::TextAlign::Left,
                         engine::VerticalAlign::Center);
  message_->setString(info.text);
  message_->setPosition({left + message_->width() / 2, height() / 2});
  addIcons(info.balls, left + message_->width() + fScale(kIconGap));
}

void BoardNoti::addIcons(uint32_t balls, float left) {
  size_t used = 0;
  for (int ball = 0; ball < kBallCount; ++ball) {
    // A mask of 6, binary 110, shows balls 1 and 2.
    if ((balls >> ball & 1) == 0) continue;
    const auto picture = engine::frames::find(tarvo::formatText("smallball_%02d.png", ball));
    // A ball without a picture is passed over and takes up no room in the row.
    if (!picture) continue;
    if (used == icons_.size()) icons_.push_back(engine::Sprite::create());
    engine::Sprite* icon = add(icons_[used++]);
    icon->setSpriteFrame(picture);
    icon->setPosition({left + icon->width() / 2, height() / 2});
    left += icon->width() + fScale(kIconGap);
  }
}

}  // namespace kavo
