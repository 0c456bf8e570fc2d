/*
 * Puts a framed avatar into a row and later fills it with a friend's picture. The frame is added
 * to the parent and not returned, so callers handle the avatar alone.
 */
#include "screens/popups/FriendPicture.h"

#include "framework/core/ZrObject.h"
#include "framework/ui/Factories.h"
#include "services/manager/GameManager.h"
#include "services/util/GamePictures.h"

namespace kavo {
namespace {

constexpr char kDefaultFace[] = "avatar_def_male.png";
constexpr char kFrame[] = "bg_avata.png";
/// How much wider than the picture its frame is, so that the frame's border covers the picture's edge.
constexpr float kFrameOverlap = 1.06f;

}  // namespace

engine::Shared<Avatar> addFramedAvatar(engine::Node* parent, float width, engine::Vec2 position) {
  auto avatar = Avatar::create(tarvo::fScale(width), kDefaultFace);
  if (!avatar) return nullptr;
  avatar->setPosition(position);
  parent->addChild(avatar);
  if (const auto frame = tarvo::addSprite(parent, kFrame, position)) {
    const float frameWidth = frame->getContentSize().width;
    // For a width of 76 the frame is drawn 76 * 1.06 = 80.56 units wide, whatever the size of its
    // picture. A frame of width 0 is left unscaled, to avoid dividing by it.
    if (frameWidth > 0) frame->setScale(tarvo::fScale(width) * kFrameOverlap / frameWidth);
  }
  return avatar;
}

void showFriendPicture(Avatar* avatar, const tarvo::ZrObject* picture) {
  if (!avatar) return;
  avatar->showPicture(kDefaultFace);
  // Without a usable picture the default face stays.
  if (!isImageFormat(picture)) return;
  manager().downloadImage(picture->getInt64ByKey("id"), picture->getInt64ByKey("version"), avatar,
                          ResouceType::Avatar);
}

}  // namespace kavo
