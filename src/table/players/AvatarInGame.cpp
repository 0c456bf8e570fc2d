/*
 * Builds a seat's round picture out of layers: an image behind a round stencil, a frame over it
 * and a flag at the lower edge. A seat is either taken, when `loadAvatar` shows a still picture,
 * or free, when the invite and seat-in states swap the picture and start a pulse. Both uses share
 * one image, so `loadAvatar` has to undo what the pulse did to it. The host and ready marks share
 * one flag sprite in the same way, and the later call wins.
 */
#include "table/players/AvatarInGame.h"

#include "engine/actions/Actions.h"
#include "framework/core/Keys.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/Factories.h"
#include "framework/ui/display/DrawCircleNode.h"
#include "services/manager/GameManager.h"
#include "services/util/GamePictures.h"

namespace kavo {
namespace {

namespace act = engine::act;
using tarvo::fScales;

// Layout units.
constexpr float kSide = 93;
// One unit wider than the window's 88, so the photograph's sides fall half a unit outside the
// circle and leave no gap.
constexpr float kPictureWidth = 89;

constexpr char kFrame[] = "level_avata_bg.png";
constexpr char kBossFlag[] = "flag_icon_boss.png";
constexpr char kReadyFlag[] = "flag_icon_ready.png";
constexpr char kInvite[] = "avatar_invite.png";
constexpr char kSeatIn[] = "avata_seatin.png";

// The pulse of a free seat.
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseSmallest = 0.75f;
constexpr float kPulseRest = 0.25f;  // s

}  // namespace

engine::Shared<AvatarInGame> AvatarInGame::create() {
  auto avatar = engine::make<AvatarInGame>();
  return avatar->init() ? avatar : nullptr;
}

bool AvatarInGame::init() {
  if (!initWithFrame(nullptr, false)) return false;
  setHightlighted(true);
  setContentSize(fScales(kSide, kSide));
  const engine::Vec2 middle = tarvo::middleOf(this);

  // A square photograph shows through a round window, whose edge the frame covers.
  auto window = tarvo::DrawCircleNode::create();
  window->setContentSize(fScales(kWindowDiameter, kWindowDiameter));
  window->setBorderRadius(window->width() / 2);
  window->setAnchor(engine::anchor::kCenter);
  window->setPosition(middle);
  const auto clip = engine::StencilClip::create(window);
  addChild(clip);
  image_ = tarvo::addImageView(clip, getAvatarDef(Gender::Other), middle, fScales(kPictureWidth, 0));
  frame_ = tarvo::addSprite(this, kFrame, middle);
  flag_ = tarvo::addSprite(this, kBossFlag, {middle.x, 0}, engine::anchor::kTop);
  return image_ && frame_ && flag_;
}

void AvatarInGame::loadAvatar(const tarvo::ZrObject* value) {
  // A pulse stopped half-way leaves the image at, say, 0.8 of its size, so the scale is put back
  // as well.
  image_->stopActions();
  image_->setScale(1);
  // The default goes in before the download starts, or the seat would show its last picture
  // meanwhile, and for good if `value` is no picture reference.
  image_->setPicture(getAvatarDef(Gender::Other));
  frame_->setVisible(true);
  if (isImageFormat(value)) {
    manager().downloadImage((*value)[tarvo::key::kId].asUint64(), (*value)[tarvo::key::kVersion].asUint64(),
                            image_.get(), ResouceType::Avatar);
  }
}

void AvatarInGame::setInviteState() {
  image_->setPicture(kInvite);
  runAnimation();
}

void AvatarInGame::setSeatInState() {
  image_->setPicture(kSeatIn);
  runAnimation();
}

void AvatarInGame::runAnimation() {
  // Changing from one free state to the other would otherwise leave two pulses working on one
  // scale.
  image_->stopActions();
  image_->run(act::forever(act::sequence(
      {act::scaleTo(kPulseSeconds, 1), act::scaleTo(kPulseSeconds, kPulseSmallest), act::wait(kPulseRest)})));
}

void AvatarInGame::setBoss(bool boss) { showFlag(boss, kBossFlag); }

void AvatarInGame::setReady(bool ready) { showFlag(ready, kReadyFlag); }

// Hiding ignores `picture`: `setReady(false)` also takes away a host's flag, so set the mark that
// should stay last.
void AvatarInGame::showFlag(bool shown, const char* picture) {
  if (shown) flag_->setPicture(picture);
  flag_->setVisible(shown);
}

}  // namespace kavo
