/*
 * Builds one tappable ball of the map and decides how it looks and what a tap does.
 * initWithIndex() makes the parts once; applyData() then pours a level record into them and can
 * run again for another record, setting the number, stars, glow, avatar and lock in turn. The lock
 * follows isReachable(), which asks the season records. A tap goes to the handler from setFunc()
 * if there is one, and otherwise leads to the shop, the result popup or the board.
 */
#include "screens/map/LevelItem.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "framework/core/Keys.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/Factories.h"
#include "screens/map/Avatar.h"
#include "screens/map/MapItem.h"
#include "screens/popups/GameResultPopup.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"
#include "services/util/GamePictures.h"
#include "services/util/NodeUtils.h"

namespace kavo {
namespace {

using tarvo::fScale;

constexpr float kSide = 73;        // layout units, the ball's
constexpr float kAvatarSide = 50;  // layout units
constexpr char kDefaultAvatar[] = "avatar_def_male.png";
constexpr char kGoldStar[] = "star_1.png";
constexpr char kEmptyStar[] = "star_2.png";
constexpr int kFocusTag = 1;
constexpr engine::Color kInk{40, 32, 24};

/// The three stars hang under the ball on an arc: where each sits and how it leans.
struct StarPlace {
  float x, y, degrees;
};
constexpr StarPlace kStarPlaces[] = {{12, 2, -18}, {36.5f, -4, 0}, {61, 2, 18}};

bool isNetworkAvailable() { return tarvo::NativeUtils::getInstance()->isNetworkAvailable(); }

bool isFacebookOn() { return manager().getSetting()->getAsInt(tarvo::key::kFbEnable) == 1; }

/// The level that comes before `level`, wherever its season is.
ObjectLevel* previousLevel(int level) {
  const Seasion* season = ManagerSeasion::getInstance()->getSeasionByLevel(level - 1);
  return season ? season->getLevelById(level - 1) : nullptr;
}

}  // namespace

engine::Shared<LevelItem> LevelItem::create(int index) {
  auto item = engine::make<LevelItem>();
  if (!item->initWithIndex(index)) return nullptr;
  return item;
}

bool LevelItem::initWithIndex(int index) {
  index_ = index;
  setAnchor(engine::anchor::kCenter);
  setContentSize(tarvo::fScales(kSide, kSide));
  const engine::Vec2 middle = tarvo::middleOf(this);

  focus_ = tarvo::addSprite(this, "bi_bg_efect.png", middle);
  if (focus_) {
    focus_->setZOrder(-1);
    focus_->setVisible(false);
  }

  // The ball and its stars lie on the button, so that a press and a lock grey them.
  button_ = tarvo::addButton(this, "", middle, {.size = getContentSize(), .onClick = [this] { onClick(); }});
  if (!button_) return false;
  ball_ = tarvo::addSprite(button_, getPoolImageByNumber(index), middle);
  number_ = tarvo::addLabel(button_, "", middle + engine::Vec2{0, fScale(1)},
                            {.font = tarvo::font::kBold, .size = fScale(25), .color = kInk});
  starHolder_ = engine::Node::create();
  starHolder_->setContentSize(getContentSize());
  button_->addChild(starHolder_, 1);
  for (const StarPlace& place : kStarPlaces) {
    auto star = tarvo::addSprite(starHolder_, kEmptyStar, fScale(place.x, place.y));
    if (!star) return false;
    star->setRotation(place.degrees);
    stars_.push_back(std::move(star));
  }

  avatarHolder_ = engine::Node::create();
  avatarHolder_->setAnchor(engine::anchor::kCenter);
  avatarHolder_->setContentSize(tarvo::fScales(kAvatarSide, kAvatarSide));
  // The holder's centre is 25 + 6 = 31 units above the ball's upper edge, which leaves 6 units
  // between ball and avatar.
  avatarHolder_->setPosition({middle.x, getContentSize().height + fScale(kAvatarSide / 2 + 6)});
  avatarHolder_->setVisible(false);
  addChild(avatarHolder_, 2);
  avatar_ = Avatar::create(fScale(kAvatarSide), kDefaultAvatar);
  if (avatar_) {
    avatar_->setPosition(tarvo::middleOf(avatarHolder_));
    avatarHolder_->addChild(avatar_);
  }
  avatarFrame_ = tarvo::addSprite(avatarHolder_, "bg_avata.png", tarvo::middleOf(avatarHolder_));
  return ball_ && number_ && button_ && avatar_;
}

std::string LevelItem::getPoolImageByNumber(int number) {
  if (number <= 0) return "bi_bg.png";
  // Fifteen balls go round: 16 shows the 1 again and 30 the 15, which plain remainders would lose.
  return "bi_" + std::to_string((number - 1) % MapItem::kLevelsPerPage + 1) + ".png";
}

std::string LevelItem::getStarLevelImage(int number) { return "star" + std::to_string(number) + ".png"; }

void LevelItem::applyData(ObjectLevel* level, int season) {
  // The item may still show a friend from an earlier record, so the avatar goes back to hidden and
  // default before anything is decided.
  avatarHolder_->setVisible(false);
  avatar_->showPicture(kDefaultAvatar);
  // Set before showAvatars() and isReachable(), which both read it. With a null level the number
  // and stars stay as they were, but the button is locked.
  record_ = level;
  if (level) {
    level_ = level->getId();
    season_ = season;
    number_->setString(level->getTitle());
    addStar(level->getStar(), false);
    effectFocus(level_ == manager().getCurrentLevel());
    showAvatars();
  }
  unlock(isReachable());
}

// Needs record_ to be set. Without Facebook or a network the default picture marks the current
// level and no friends appear. Otherwise the current level takes the player's picture, even if
// friends stand there too, and another level takes the first entry of its friend list.
void LevelItem::showAvatars() {
  const bool current = level_ == manager().getCurrentLevel();
  if (!isFacebookOn() || !isNetworkAvailable()) {
    avatarHolder_->setVisible(current);
    return;
  }
  const tarvo::ZrObject* picture = nullptr;
  if (current) {
    picture = manager().getUserInfo()->getAvatar();
    avatarHolder_->setVisible(true);
  } else if (const tarvo::ZrObject* friends = record_->getFriendTop(); friends && friends->size() > 0) {
    picture = (*friends)[0].at(tarvo::key::kAvatar);
    avatarHolder_->setVisible(true);
  }
  // The picture is still null when neither branch applied, so this test has to come before the
  // dereferences.
  if (isImageFormat(picture)) {
    manager().downloadImage((*picture)[tarvo::key::kId].asUint64(),
                            (*picture)[tarvo::key::kVersion].asUint64(), avatar_.get(), ResouceType::Avatar);
  }
}

// A level opens when its season is unlocked and the level before it is won. Level 1 of season 1
// has none before it and needs the season alone; level 16 needs level 15 won, which
// previousLevel() finds by number across seasons.
bool LevelItem::isReachable() const {
  const Seasion* season = ManagerSeasion::getInstance()->getSeasionByKey(season_);
  if (!record_ || !season || !season->isUnlock()) return false;
  if (level_ == 1 && season_ == 1) return true;
  const ObjectLevel* before = previousLevel(level_);
  return before && before->isWin();
}

void LevelItem::addStar(const std::vector<int>& stars, bool animate) {
  for (size_t i = 0; i < stars.size() && i < stars_.size(); ++i) {
    engine::Sprite* star = stars_[i].get();
    if (stars[i] == 0) {
      star->setPicture(kEmptyStar);
      continue;
    }
    if (!animate) {
      star->setPicture(kGoldStar);
      continue;
    }
    // Sized for all stars at once, so that {0, 1, 1}, which first gets here at index 1, finds its
    // slot; slot 0 stays null.
    if (overlayStars_.size() <= i) overlayStars_.resize(stars_.size());
    if (!overlayStars_[i]) {
      overlayStars_[i] = tarvo::addSprite(starHolder_, kGoldStar, star->position());
      overlayStars_[i]->setRotation(star->rotation());
    }
    engine::Sprite* overlay = overlayStars_[i].get();
    overlay->setVisible(false);
    overlay->stopActions();
    overlay->setScale(0);
    // Star i waits i * 0.4 s and pulses for 0.3 + 0.4 s, so the second begins while the first is
    // shrinking and the third ends at 1.5 s.
    star->run(engine::act::sequence({
        engine::act::wait(static_cast<float>(i) * 0.4f),
        engine::act::call([overlay] { overlay->setVisible(true); }),
        engine::act::scaleTo(0.3f, 1.5f, engine::ease::sineIn),
        engine::act::scaleTo(0.4f, 1, engine::ease::sineIn),
        engine::act::call([star, overlay] {
          star->setPicture(kGoldStar);
          overlay->setVisible(false);
        }),
    }));
  }
}

void LevelItem::unlock(bool enabled) { button_->enable(enabled); }

void LevelItem::setVisibleAvatar(bool visible) { avatarHolder_->setVisible(visible); }

bool LevelItem::isAvatarVisible() const { return avatarHolder_->isVisible(); }

void LevelItem::effectFocus(bool on) {
  if (!focus_) return;
  // The loop may be cut off halfway through a pulse, so scale and opacity are put back before the
  // glow is shown or hidden.
  focus_->stopAction(kFocusTag);
  focus_->setScale(1);
  focus_->setOpacity(255);
  focus_->setVisible(on);
  if (!on) return;
  // Each round swells and fades for 0.7 s; the zero-length actions then snap both back for the
  // next round.
  focus_->run(engine::act::forever(engine::act::together({
                  engine::act::sequence({engine::act::scaleTo(0.7f, 1.4f), engine::act::scaleTo(0, 1)}),
                  engine::act::sequence({engine::act::fadeOut(0.7f), engine::act::fadeIn(0)}),
              })),
              kFocusTag);
}

bool LevelItem::isFocused() const { return focus_ && focus_->isVisible(); }

void LevelItem::onClick() {
  if (onTap_) {
    onTap_(season_, level_);
    return;
  }
  if (manager().getUserInfo()->getHeart() < 1) {
    popToast("text_outoff_heart");
    manager().showShop(TypeCharge::Lives, [] { manager().gotoMapScreen(); });
    return;
  }
  const Seasion* season = ManagerSeasion::getInstance()->getSeasionByKey(season_);
  ObjectLevel* level = season ? season->getLevelById(level_) : nullptr;
  if (!level) return;
  if (level->isWin()) {
    showLevelInfo(level);
  } else {
    manager().gotoBoardScreen(season_, level_);
  }
}

void LevelItem::showLevelInfo(ObjectLevel* level) {
  GameResultPopup* popup = manager().resultPopup();
  if (!popup) return;
  popup->showInfo(level);
  // Captures the numbers and not the item, so the handler still means this level if the item is
  // filled anew. Hearts are counted again at the press, because they may have changed while the
  // popup was open.
  popup->setOnclick([season = season_, id = level_] {
    if (manager().getUserInfo()->getHeart() >= 1) manager().gotoBoardScreen(season, id);
  });
  // Empty handlers replace any that an earlier use of the manager's popup left.
  popup->setOnHidePopup({});
  popup->setOnClose({});
  popup->setVisibleFriend(false);
  popup->showPopup();
}

}  // namespace kavo
