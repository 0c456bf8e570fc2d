/*
 * Lays out one season's page of the map and rolls the player's ball between its levels.
 * initWithSize() builds the fixed parts, and applyData() may then be called again and again to
 * turn the page to another season, reusing the level items it has. Levels, ball and avatar share
 * the level area's coordinates, which is what lets the ball start where a level lies. move() runs
 * the roll as an action on the ball, update() makes the avatar follow, and the last step hides
 * both and calls the stored callback.
 */
#include "screens/map/MapItem.h"

#include <algorithm>
#include <array>

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/ui/Factories.h"
#include "screens/map/Avatar.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapLayout.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"
#include "services/util/GamePictures.h"

namespace kavo {
namespace {

using engine::Vec2;
using tarvo::fScale;

// Layout units.
constexpr engine::Size kTable{1120, 630};
constexpr float kTableScale = 1.03f;
// The level area hangs inside the table, so the two scales multiply: 1.03 * 0.97 = 0.9991, which
// leaves the levels almost at layout size.
constexpr float kLevelAreaScale = 0.97f;
constexpr int kAvatarTag = 2;
constexpr int kOnTop = 1000;
constexpr char kDefaultAvatar[] = "avatar_def_male.png";
constexpr float kRollSeconds = 1.5f;
constexpr float kRestSeconds = 0.3f;
constexpr float kVideoRetrySeconds = 2;

/// Where each place's level lies when its record gives none, and the waypoint by which the ball reaches it.
struct Place {
  Vec2 level;
  Vec2 waypoint;  // unused for place 1, which no ball rolls to
};
constexpr std::array<Place, MapItem::kLevelsPerPage> kPlaces{{
    {{46, 423}, {}},
    {{67, 241}, {81, 341}},
    {{125, 65}, {80, 102}},
    {{304, 59}, {223, 44}},
    {{380, 162}, {342, 96}},
    {{365, 316}, {387, 243}},
    {{520, 415}, {411, 426}},
    {{471, 246}, {548, 340}},
    {{526, 89}, {437, 145}},
    {{685, 174}, {644, 106}},
    {{663, 325}, {679, 236}},
    {{786, 451}, {693, 439}},
    {{905, 354}, {838, 427}},
    {{863, 206}, {902, 322}},
    {{938, 75}, {861, 114}},
}};

/// The two layouts of a page: with the stars that open its season, or (the first page) without.
struct CaptionLayout {
  float tableX, captionX, titleX;
  Vec2 lock;  // y from the middle of the page
};
constexpr CaptionLayout kWithStars{795, 34, 142, {62, -57}};
constexpr CaptionLayout kWithoutStars{620, -141, -33, {-113, -20}};
constexpr char kCaption[] = "sesson_text.png";

/// A level number's place on its season's table, 1 to 15.
int placeOnSeason(int level) { return (level - 1) % MapItem::kLevelsPerPage + 1; }

}  // namespace

engine::Shared<MapItem> MapItem::create(engine::Size size, int season) {
  auto page = engine::make<MapItem>();
  if (!page->initWithSize(size, season)) return nullptr;
  return page;
}

bool MapItem::initWithSize(engine::Size size, int season) {
  setContentSize(size);
  // Turned and scaled about its middle, but placed by its corner, as the list places its cells.
  setAnchor(engine::anchor::kCenter);
  setIgnoresAnchor(true);
  seasonId_ = season;
  buildTable();
  buildVideoButton();
  buildCaption();
  buildBall();
  if (!leftTable_ || !rightTable_ || !ball_ || !avatar_) return false;
  // From here update() runs, and it uses ball_ and avatar_ without a check, so it starts after the
  // test above.
  setUpdating(true);
  return true;
}

void MapItem::buildTable() {
  const float middleY = height() / 2;
  tableHolder_ = engine::Node::create();
  tableHolder_->setAnchor(engine::anchor::kCenter);
  tableHolder_->setContentSize(tarvo::fScales(kTable));
  tableHolder_->setPosition({fScale(kWithStars.tableX), middleY - fScale(4)});
  tableHolder_->setScale(kTableScale);
  addChild(tableHolder_);

  const std::string picture = getBackGroupTable(seasonId_);
  const Vec2 seam = tarvo::middleOf(tableHolder_);
  // One picture serves for both halves: its right edge meets the seam here, and a mirrored copy
  // continues from the seam to the right.
  leftTable_ = tarvo::addSprite(tableHolder_, picture, seam, engine::anchor::kRight);
  rightTable_ = tarvo::addSprite(tableHolder_, picture, seam, engine::anchor::kLeft);
  if (rightTable_) rightTable_->setFlippedX(true);

  if (auto path = tarvo::addSprite(tableHolder_, "line_dot.png", seam)) path->setScale(kLevelAreaScale);
  levelArea_ = engine::Node::create();
  levelArea_->setAnchor(engine::anchor::kCenter);
  levelArea_->setContentSize(tarvo::fScales(mapLayout::kLevelArea));
  levelArea_->setPosition(seam);
  levelArea_->setScale(kLevelAreaScale);
  tableHolder_->addChild(levelArea_);
}

void MapItem::buildVideoButton() {
  const engine::Size screen = engine::visibleSize();
  video_ =
      tarvo::addButton(this, "icon_video.png", {screen.width / 2 + fScale(63), height() / 2 - fScale(50)},
                       {.size = tarvo::fScales(60, 47), .onClick = [this] { onVideo(); }});
  if (video_) video_->setVisible(false);
}

void MapItem::onVideo() {
  GameManager& game = manager();
  if (!game.requireNetwork()) return;
  game.setShopKind(TypeCharge::Cash);
  const auto askToOpen = [] {
    ApiRequester::getInstance()->getOpenAds(manager().getUserInfo()->getUserId(), GameManager::getPlatform());
  };
  if (!game.getVideoData().empty()) {
    askToOpen();
    return;
  }
  // Before the service has listed its videos, it is asked once more a moment later.
  run(engine::act::sequence(
      {engine::act::call(askToOpen), engine::act::wait(kVideoRetrySeconds), engine::act::call(askToOpen)}));
}

void MapItem::buildCaption() {
  const float middleY = height() / 2;
  caption_ = tarvo::addSprite(this, kCaption, {fScale(kWithStars.captionX), middleY + fScale(105)});
  // Makes title_, which hideTextSeasion() later moves without a check. The 1 here and the 73 below
  // stand until applyData() finds a season record.
  createTextSeasion(1);
  starIcon_ = tarvo::addSprite(this, "sesson_star.png", {fScale(86), middleY + fScale(43)});
  starCount_ = tarvo::addLabel(this, "73", {fScale(56), middleY + fScale(43)},
                               {.font = tarvo::font::kBold,
                                .size = fScale(32),
                                .color = {255, 229, 106},
                                .anchor = engine::anchor::kRight,
                                .align = engine::TextAlign::Right});
  lock_ = tarvo::addSprite(this, "sesson_unlock.png",
                           {fScale(kWithStars.lock.x), middleY + fScale(kWithStars.lock.y)});
}

void MapItem::buildBall() {
  ball_ = engine::SkeletonAnimation::create("ball.json", "ball.atlas", fScale(mapLayout::kBallUnits));
  if (!ball_) return;
  ball_->play("animation", true);
  ball_->setVisible(false);
  levelArea_->addChild(ball_, kOnTop);

  avatar_ = Avatar::create(fScale(mapLayout::kAvatarSide), kDefaultAvatar);
  if (!avatar_) return;
  avatar_->setTag(kAvatarTag);
  avatar_->setPosition(ball_->position() + Vec2{0, fScale(mapLayout::kAvatarSide / 2 + 40)});
  avatar_->setVisible(false);
  levelArea_->addChild(avatar_, kOnTop);
  avatarFrame_ = tarvo::addSprite(levelArea_, "bg_avata.png", avatar_->position());
  if (avatarFrame_) {
    avatarFrame_->setScale(0.97f);
    avatarFrame_->setZOrder(kOnTop);
    avatarFrame_->setVisible(false);
  }
}

void MapItem::createTextSeasion(int season) {
  constexpr float kDigitStep = 43;
  if (!title_) {
    title_ = engine::Node::create();
    title_->setAnchor(engine::anchor::kLeft);
    title_->setPosition({fScale(kWithStars.titleX), height() / 2 + fScale(105)});
    addChild(title_);
  }
  title_->removeAllChildren();
  const std::string digits = std::to_string(season);
  float width = 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    // The first digit takes 37 units and a further one 44: season 12 is 81 wide, with its pictures
    // at x = 18 and 61. A nought widens the title too, as this runs before the skip.
    width += i == 0 ? 37 : 44;
    if (digits[i] == '0') continue;  // there is no picture of a nought
    tarvo::addSprite(title_, tarvo::formatText("sesson_text%c.png", digits[i]),
                     fScale(18 + static_cast<float>(i) * kDigitStep, 23));
  }
  title_->setContentSize(tarvo::fScales(width, 47));
}

void MapItem::hideTextSeasion(bool showStars) {
  // The values are absolute, so the page can switch layouts in either direction any number of
  // times. The table's x is set here too, so centreTable() has to come after this call to have an
  // effect.
  const CaptionLayout& layout = showStars ? kWithStars : kWithoutStars;
  const float middleY = height() / 2;
  starCount_->setVisible(showStars);
  if (starIcon_) starIcon_->setVisible(showStars);
  // The narrow layout puts the caption beyond the page's left edge, where a screen wider than the pages would
  // still show it.
  for (engine::Node* part :
       {static_cast<engine::Node*>(caption_.get()), title_.get(), static_cast<engine::Node*>(lock_.get())}) {
    if (part) part->setVisible(showStars);
  }
  tableHolder_->setX(fScale(layout.tableX));
  if (caption_) caption_->setX(fScale(layout.captionX));
  title_->setX(fScale(layout.titleX));
  if (lock_) lock_->setPosition({fScale(layout.lock.x), middleY + fScale(layout.lock.y)});
}

void MapItem::setRotationTable(float degrees) { tableHolder_->setRotation(degrees); }

void MapItem::centreTable(float length) {
  // Puts the table 640 - 620 = 20 units left of the middle. For a length of 1280 units that is x =
  // 620, the same as the layout without stars.
  tableHolder_->setX(length / 2 - fScale(kFirstPageLength / 2 - kWithoutStars.tableX));
}

float MapItem::captionOverhang() {
  // A sprite is made just to measure the picture. Its centre lies 34 units inside the page, so one
  // 200 units wide would reach 100 - 34 = 66 back; one narrower than 68 gives 0.
  const auto caption = engine::Sprite::create(kCaption);
  return caption ? std::max(caption->width() / 2 - fScale(kWithStars.captionX), 0.0f) : 0;
}

void MapItem::setTableBackgroup() {
  const std::string picture = getBackGroupTable(seasonId_);
  leftTable_->setPicture(picture);
  rightTable_->setPicture(picture);
  rightTable_->setFlippedX(true);
}

void MapItem::applyData(int season) {
  // Set first, as setTableBackgroup() reads it. If the season has no record, the page takes the
  // new table but keeps its old caption and levels.
  seasonId_ = season;
  setTableBackgroup();

  if (const Seasion* record = ManagerSeasion::getInstance()->getSeasionByKey(season)) {
    starCount_->setString(std::to_string(record->getStarUnlock()));
    createTextSeasion(season);
    if (lock_) lock_->setPicture(record->isUnlock() ? "sesson_unlock.png" : "sesson_lock.png");
    // Items left from a season with more levels would otherwise stay in view; the loop below shows
    // again those it fills.
    for (const auto& level : levels_) level->setVisible(false);
    for (int i = 0; i < record->getCountLevel(); ++i) {
      ObjectLevel* level = record->getLevelByIndex(i);
      if (!level) continue;
      if (i >= static_cast<int>(levels_.size())) {
        auto item = LevelItem::create(i + 1);
        if (!item) break;  // the levels after it would have no place
        levelArea_->addChild(item);
        levels_.push_back(std::move(item));
      }
      LevelItem* item = levels_[i].get();
      item->setVisible(true);
      // A record's y counts down from the top of the area, so y = 70 becomes 493 - 70 = 423. A
      // zero in either coordinate means that no place was given, and the built-in table, which
      // already counts upwards, is used.
      const Vec2 place = level->getPosision();
      item->setPosition(place.x != 0 && place.y != 0 ? fScale(place.x, mapLayout::kLevelArea.height - place.y)
                                                     : getPositionByIndex(i));
      item->applyData(level, season);
    }
  }
  applyAvatar();
}

void MapItem::applyAvatar() {
  const tarvo::ZrObject* picture = manager().getUserInfo()->getAvatar();
  if (manager().getSetting()->getAsInt(tarvo::key::kFbEnable) == 1 && isImageFormat(picture)) {
    manager().downloadImage((*picture)[tarvo::key::kId].asUint64(),
                            (*picture)[tarvo::key::kVersion].asUint64(), avatar_.get(), ResouceType::Avatar);
  } else {
    avatar_->showPicture(kDefaultAvatar);
  }
}

void MapItem::visibleAvatarItem(int level, bool visible) {
  for (const auto& item : levels_) {
    if (item->getLevel() == level) item->setVisibleAvatar(visible);
  }
}

LevelItem* MapItem::getLevelItem(int index) const {
  // The list never shrinks, so the item may be a hidden one from a longer season filled earlier.
  return index >= 0 && index < static_cast<int>(levels_.size()) ? levels_[index].get() : nullptr;
}

Vec2 MapItem::getPositionByIndex(int index) {
  if (index < 0 || index >= kLevelsPerPage) return {};
  return fScale(kPlaces[index].level);
}

std::vector<Vec2> MapItem::getArrayPos(int from, int to) {
  const Vec2 start = getPositionByIndex(from - 1);
  // The curve opens at (0, 0), the ball's own place. From 1 to 2 the start is (46, 423), so the
  // waypoint (81, 341) becomes (35, -82) and the end (67, 241) becomes (21, -182), before scaling.
  // Place 1 as a target has no waypoint and gives two points.
  std::vector<Vec2> points{{0, 0}};
  if (to >= 2 && to <= kLevelsPerPage) points.push_back(fScale(kPlaces[to - 1].waypoint) - start);
  points.push_back(getPositionByIndex(to - 1) - start);
  return points;
}

void MapItem::move(int from, int to) {
  // Level 17 becomes place 2 and level 30 place 15; the numbers must be 1 or more, as 0 would give
  // place 0.
  from = placeOnSeason(from);
  to = placeOnSeason(to);
  setUpdating(true);
  // Ends a roll under way before its closing call can hide the ball that is shown here.
  ball_->stopActions();
  ball_->play("animation", true);
  ball_->setUpdating(true);
  ball_->setOpacity(255);
  ball_->setVisible(true);
  avatar_->setVisible(true);
  if (avatarFrame_) avatarFrame_->setVisible(true);
  const LevelItem* start = getLevelItem(from - 1);
  ball_->setPosition(start ? start->position() : getPositionByIndex(from - 1));
  ball_->run(engine::act::sequence({
      engine::act::splineBy(kRollSeconds, getArrayPos(from, to), 0),
      engine::act::wait(kRestSeconds),
      engine::act::call([this] {
        // Keeps the page alive until the end of this call, since the callback may make its owner
        // let it go.
        const engine::Shared<MapItem> self = this;
        // Hidden before the callback, so that isMoving() is already false when the callback asks.
        ball_->setVisible(false);
        avatar_->setVisible(false);
        if (avatarFrame_) avatarFrame_->setVisible(false);
        if (const auto callback = onMoveEnd_) callback();
      }),
  }));
}

bool MapItem::isMoving() const { return ball_->isVisible() && ball_->hasActions(); }

void MapItem::update(float /*seconds*/) {
  // The avatar is the ball's sibling, so it is placed by hand and does not turn or scale with the
  // skeleton.
  avatar_->setPosition(ball_->position() + Vec2{0, fScale(mapLayout::kAvatarAboveBall)});
  if (avatarFrame_) avatarFrame_->setPosition(avatar_->position());
}

}  // namespace kavo
