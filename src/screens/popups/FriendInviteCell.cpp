/*
 * Lays out a square cell that holds both of its views at once, the row of small stars and the
 * single star with a score, and shows one of them. init builds the nodes and leaves the star view
 * on. applyData then fills the cell for one friend and calls changeView before it writes the stars
 * or the score. A list can hand the same cell out again, so applyData resets the picture before it
 * asks the game manager for a new one.
 */
#include "screens/popups/FriendInviteCell.h"

#include "framework/ui/Factories.h"
#include "framework/ui/LabelFit.h"
#include "screens/map/Avatar.h"
#include "services/manager/GameManager.h"
#include "services/util/GamePictures.h"

namespace kavo {
namespace {

using tarvo::fScale;

// Layout units.
constexpr float kSmallStarX = 35;
constexpr float kSmallStarStep = 41;
constexpr float kStarsY = 23;
constexpr float kNameY = 55;
constexpr float kNameWidth = 156;
constexpr float kAvatarY = 110;
constexpr float kAvatarSize = 76;
constexpr float kFrameScale = 1.4f;

constexpr char kStarOn[] = "star_small1.png";
constexpr char kStarOff[] = "star_small2.png";
constexpr char kAvatarFrame[] = "bg_avata.png";
/// A friend's name when showing a score.
constexpr engine::Color kScoreNameColor{233, 219, 0};

}  // namespace

bool FriendInviteCell::init() {
  const engine::Size size = tarvo::fScales(kSize, kSize);
  setContentSize(size);
  setAnchor(engine::anchor::kCenter);
  for (int i = 0; i < 3; ++i) {
    // The three stars stand at x 35, 76 and 117 and start unlit.
    auto star = tarvo::addSprite(this, kStarOff, fScale(kSmallStarX + kSmallStarStep * i, kStarsY));
    if (!star) return false;
    smallStars_.push_back(std::move(star));
  }
  name_ = tarvo::addLabel(this, "friend 1", {size.width / 2, fScale(kNameY)}, {.size = fScale(23)});
  line_ = tarvo::addSprite(this, "bg_friend_line.png", {size.width - 1, size.height / 2});
  const engine::Vec2 avatarPlace{size.width / 2, fScale(kAvatarY)};
  avatar_ = Avatar::create(fScale(kAvatarSize), kAvatarFrame);
  if (avatar_) {
    avatar_->setPosition(avatarPlace);
    addChild(avatar_);
  }
  avatarFrame_ = tarvo::addSprite(this, kAvatarFrame, avatarPlace);
  singleStar_ = tarvo::addSprite(this, kStarOn, {size.width / 2 - fScale(25), fScale(kStarsY)});
  score_ = tarvo::addLabel(this, "123", {size.width / 2 + fScale(10), fScale(kStarsY)},
                           {.size = fScale(25), .anchor = engine::anchor::kLeft});
  if (!name_ || !line_ || !avatar_ || !avatarFrame_ || !singleStar_ || !score_) return false;
  avatarFrame_->setScale(kFrameScale);
  singleStar_->setVisible(false);
  score_->setVisible(false);
  return true;
}

void FriendInviteCell::applyData(engine::Shared<tarvo::ZrObject> friendRecord, bool showScore) {
  friend_ = std::move(friendRecord);
  // friendRecord is empty after the move, so the record is read through friend_. orNull lets the
  // lines below read a null friend without a test of their own.
  const tarvo::ZrObject& record = tarvo::ZrObject::orNull(friend_.get());
  changeView(showScore);
  name_->setString(record["fullname"].asString());
  tarvo::trim(name_.get(), fScale(kNameWidth));
  // A cell that is used again must not show the last friend's picture.
  avatar_->showPicture(kAvatarFrame);
  if (const tarvo::ZrObject* picture = record.at("avatar"); isImageFormat(picture)) {
    manager().downloadImage((*picture)["id"].asUint64(), (*picture)["version"].asUint64(), avatar_.get(),
                            ResouceType::Avatar);
  }
  if (showScore) {
    // The same key is read as plain text for the score view and as a list of flags for the star
    // view.
    score_->setString(record["star"].asString());
  } else {
    setStar(record.at("star"));
  }
}

void FriendInviteCell::setStar(const tarvo::ZrObject* stars) {
  if (!stars) return;
  // Stops at the shorter of the two: flags 1, 0 light the first star, turn the second off and
  // leave the third as it was.
  for (size_t i = 0; i < smallStars_.size() && i < stars->size(); ++i) {
    smallStars_[i]->setPicture((*stars)[i].asInt() != 0 ? kStarOn : kStarOff);
  }
}

void FriendInviteCell::changeView(bool showScore) {
  for (const auto& star : smallStars_) star->setVisible(!showScore);
  singleStar_->setVisible(showScore);
  score_->setVisible(showScore);
  name_->setTextColor(showScore ? kScoreNameColor : engine::color::kWhite);
}

// True shows the separator and false hides it, whatever the name suggests.
void FriendInviteCell::hideLine(bool visible) { line_->setVisible(visible); }

}  // namespace kavo
