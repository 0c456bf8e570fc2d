/*
 * Two popups share FriendListPopup, which builds the box and serves a vertical grid from records_:
 * HighScorePopup ranks friends, and RequestHeartPopup lets the player tick those to ask. Each
 * fills records_ in applyData and reloads the grid, which gets its HightScoreCell rows from
 * cellForPosition. Rank and tick are stored in the records, not in the rows, so they outlast a row
 * that is reused for another friend. send and requestHeart read the ticks back from there.
 */
#include "screens/popups/HighScorePopup.h"

#include <string>

#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/LabelFit.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/popups/FriendPicture.h"
#include "screens/popups/PopupKit.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/social/FriendInvite.h"

namespace kavo {
namespace {

using tarvo::fScale;
namespace text = tarvo::textKey;

// The row, in layout units.
constexpr float kOwnMarkDrop = 9;
constexpr float kRankX = 54;
constexpr float kRowY = 43;
constexpr float kAvatarX = 148;
constexpr float kAvatarWidth = 76;
constexpr float kOverlayY = 76;
constexpr float kNameX = 205;
constexpr float kWideName = 280;
constexpr float kNarrowName = 215;
constexpr float kStarsY = 44;
constexpr float kStarIconX = 605;
constexpr float kStarLabelX = 590;
constexpr float kTickedStarIconX = 500;
constexpr float kTickedStarLabelX = 485;
constexpr float kTickX = 670;
constexpr engine::Size kTickSize{53, 52};
constexpr engine::Color kNameColor{255, 229, 106, 255};
constexpr int kMedals = 3;

// The box, in layout units.
constexpr float kGridTop = 618;
constexpr float kGridWidth = 709;
// The grid hangs from 618, so the short one ends at 618 - 492 = 126, just over the highlight's top
// edge at 71 + 109 / 2 = 125.5. The tall one runs down to 8.
constexpr float kShortGrid = 492;  // above the pinned row
constexpr float kTallGrid = 610;
constexpr float kOwnRowY = 71;
constexpr engine::Size kHighlightSize{686, 109};
constexpr float kSendY = 75;
constexpr engine::Size kSendSize{288, 89};
constexpr int kPlaceholderRows = 10;

constexpr char kRank[] = "rank";
constexpr char kCheck[] = "check";

}  // namespace

// A row.

bool HightScoreCell::init() {
  if (!Node::init()) return false;
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  setContentSize(size);
  setAnchor(engine::anchor::kCenter);
  const float w = size.width;
  const float h = size.height;
  // Added first, so that it lies behind the rest of the row.
  ownRow_ = tarvo::addScale9Sprite(this, "high_vitri_1.png", {w / 2, h / 2 - fScale(kOwnMarkDrop)},
                                   {w - fScale(10), h + fScale(5)});
  if (ownRow_) ownRow_->setVisible(false);
  medal_ = tarvo::addSprite(this, "high_1.png", fScale(kRankX, kRowY));
  rank_ = tarvo::addLabel(this, "---", fScale(kRankX, kRowY), {.size = fScale(27)});
  avatar_ = addFramedAvatar(this, kAvatarWidth, fScale(kAvatarX, kRowY));
  medalOverlay_ = tarvo::addSprite(this, "high_1a.png", fScale(kAvatarX, kOverlayY));
  name_ = tarvo::addLabel(this, "", fScale(kNameX, kRowY),
                          {.size = fScale(26),
                           .color = kNameColor,
                           .anchor = engine::anchor::kLeft,
                           .align = engine::TextAlign::Left});
  starIcon_ = tarvo::addSprite(this, "high_star.png", fScale(kStarIconX, kStarsY));
  stars_ =
      tarvo::addLabel(this, "0", fScale(kStarLabelX, kStarsY), {.size = fScale(23), .color = kNameColor});
  tickBox_ = tarvo::addButton(this, "tick_none.png", fScale(kTickX, kStarsY),
                              {.size = tarvo::fScales(kTickSize), .onClick = [this] { toggle(); }});
  if (!ownRow_ || !medal_ || !rank_ || !avatar_ || !medalOverlay_ || !name_ || !starIcon_ || !stars_ ||
      !tickBox_)
    return false;
  tickBox_->setBackgroundImage("tick.png", tarvo::ControlState::Selected);
  medal_->setVisible(false);
  medalOverlay_->setVisible(false);
  return true;
}

// Has to run before applyData, which depends on it for how wide the name may be and whether the
// tick box is in use.
void HightScoreCell::changeView(bool withTickBox) {
  wideName_ = !withTickBox;
  starIcon_->setPosition(fScale(withTickBox ? kTickedStarIconX : kStarIconX, kStarsY));
  stars_->setPosition(fScale(withTickBox ? kTickedStarLabelX : kStarLabelX, kStarsY));
  tickBox_->setVisible(withTickBox);
}

void HightScoreCell::applyData(engine::Shared<tarvo::ZrObject> record) {
  // A null record leaves the row as it was.
  if (!record) return;
  record_ = std::move(record);
  name_->setKeyText("");
  name_->setString(record_->getStringByKey("fullname"));
  tarvo::trim(name_.get(), fScale(wideName_ ? kWideName : kNarrowName));

  // A row that showed a medal before shows a number again, and the other way round.
  const int rank = record_->getIntByKey(kRank, 0);
  // Ranks 1 to 3 get pictures, so rank 2 loads high_2.png and high_2a.png. Rank 4 is written as 4,
  // and a missing rank or 0 as ---.
  const bool medal = rank >= 1 && rank <= kMedals;
  medal_->setVisible(medal);
  medalOverlay_->setVisible(medal);
  rank_->setVisible(!medal);
  if (medal) {
    medal_->setPicture(tarvo::formatText("high_%d.png", rank));
    medalOverlay_->setPicture(tarvo::formatText("high_%da.png", rank));
  } else {
    rank_->setKeyText(rank > 0 ? std::to_string(rank) : "---");
  }
  stars_->setKeyText(std::to_string(record_->getIntByKey("star", 0)));
  showFriendPicture(avatar_.get(), record_->at("avatar"));
  // The box follows the record, since a reused row still has the tick of the friend before.
  if (tickBox_->isVisible()) tickBox_->changeSelect(record_->getIntByKey(kCheck, 0) != 0);
  // The mark shows only on the row whose uid is the player's own.
  ownRow_->setVisible(record_->getStringByKey("uid") == manager().getUserInfo()->getUserId());
}

void HightScoreCell::toggle() {
  if (!record_) return;
  const bool ticked = record_->getIntByKey(kCheck, 0) == 1;
  // The record is shared with records_, so the popup finds the tick there when it sends.
  record_->add(ticked ? 0 : 1, kCheck);
  tickBox_->changeSelect(!tickBox_->isSelected());
}

// What the lists share.

bool FriendListPopup::initWithBackground(std::string_view background, bool withTickBox) {
  withTickBox_ = withTickBox;
  setCloseWhenTouchOut(true);
  kit::addDimmer(this);
  content_ = kit::addContent(this, tarvo::fScales(kWidth, kHeight));
  if (!content_) return false;
  const engine::Size size = content_->getContentSize();
  tarvo::addScale9Sprite(content_, background, size.center(), size);
  grid_ = tarvo::GridView::create(tarvo::fScales(kGridWidth, kShortGrid));
  if (!grid_) return false;
  grid_->setAnchor(engine::anchor::kTop);
  grid_->setPosition({size.width / 2, fScale(kGridTop)});
  grid_->setLayoutType(tarvo::GridLayoutType::FromEnd);
  grid_->setDirector(tarvo::Direction::Vertical);
  grid_->setGridViewDelegate(this);
  grid_->setGridViewDataSource(this);
  content_->addChild(grid_);
  return true;
}

unsigned FriendListPopup::numberRowInGridView(tarvo::GridView* /*view*/) {
  return static_cast<unsigned>(records_.size());
}

engine::Shared<engine::Node> FriendListPopup::cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) {
  engine::Shared<HightScoreCell> cell = view->dequeueUnusedCell<HightScoreCell>();
  if (!cell) cell = HightScoreCell::create();
  if (!cell) return nullptr;
  cell->changeView(withTickBox_);
  const auto row = static_cast<size_t>(path.row);
  if (row < records_.size()) cell->applyData(records_[row]);
  return cell;
}

float FriendListPopup::heighOfRow(tarvo::GridView* /*view*/, int /*row*/) {
  return fScale(HightScoreCell::kHeight);
}

// The leaderboard.

bool HighScorePopup::init() {
  if (!initWithBackground("high_bgall.png", false)) return false;
  const float w = content_->getContentSize().width;
  ownRowHighlight_ = tarvo::addScale9Sprite(content_, "high_vitri.png", {w / 2, fScale(kOwnRowY)},
                                            tarvo::fScales(kHighlightSize));
  ownRow_ = HightScoreCell::create();
  if (!ownRowHighlight_ || !ownRow_) return false;
  ownRow_->changeView(false);
  ownRow_->setPosition({w / 2, fScale(kOwnRowY)});
  content_->addChild(ownRow_);
  // The pinned row stays out of sight until applyData knows whether it is needed.
  ownRow_->setVisible(false);
  ownRowHighlight_->setVisible(false);
  return true;
}

// Takes a reply with the friends under "list" and the player under "me". Null or a reply without a
// proper list leaves the grid empty.
void HighScorePopup::applyData(const tarvo::ZrObject* data) {
  records_.clear();
  const tarvo::ZrObject& reply = tarvo::ZrObject::orNull(data);
  bool playerListed = false;
  if (const tarvo::ZrObject* list = reply.at("list"); list && list->isVector()) {
    for (const auto& entry : list->elements()) {
      if (!entry || !entry->isMap()) continue;
      // Ranks follow the order of the list and count only the entries kept: if the second of three
      // is skipped, the others get 1 and 2.
      entry->add(static_cast<int>(records_.size()) + 1, kRank);
      // The key counts by being there; its value is not read.
      playerListed = playerListed || entry->hasKey("isMe");
      records_.push_back(entry);
    }
  }
  const engine::Shared<tarvo::ZrObject> me = reply.isMap() ? reply.at("me") : nullptr;
  // The player's row is pinned only when the setting is on, the list does not already hold the
  // player, and the reply has a record for them.
  const bool pinned =
      manager().getSetting()->getAsInt(tarvo::key::kFbEnable) != 0 && !playerListed && me && me->isMap();
  // Without the pinned row the grid takes over its space.
  grid_->setViewSize(tarvo::fScales(kGridWidth, pinned ? kShortGrid : kTallGrid));
  ownRow_->setVisible(pinned);
  ownRowHighlight_->setVisible(pinned);
  if (me && me->isMap()) {
    // A player without a rank is placed after the listed friends, as 21 after 20 entries. This
    // needs the count from the finished loop.
    if (me->getIntByKey(kRank, 0) == 0) me->add(static_cast<int>(records_.size()) + 1, kRank);
    ownRow_->applyData(me);
  }
  grid_->reloadData();
}

// Asking for hearts.

bool RequestHeartPopup::init() {
  if (!initWithBackground("bgRequestHeart.png", true)) return false;
  // Empty records fill the list until applyData. They carry no tick, so send picks none of them
  // unless the player ticks one, and then drops it for its missing id.
  for (int i = 0; i < kPlaceholderRows; ++i) records_.push_back(tarvo::ZrObject::map());
  const float w = content_->getContentSize().width;
  sendButton_ = kit::addTextButton(
      content_,
      {.picture = "setting_bt_3.png",
       .position = {w / 2, fScale(kSendY)},
       .size = tarvo::fScales(kSendSize),
       .caption = text::kTextSendRequest,
       .style = {.font = tarvo::font::kBold, .size = fScale(30), .stringCase = tarvo::StringCase::Upper},
       .onClick = [this] { send(); }});
  return sendButton_ != nullptr;
}

void RequestHeartPopup::applyData(const tarvo::ZrObject* friends) {
  records_ = FriendInvite::getInstance()->getFriendNotRequest(friends);
  int rank = 0;
  for (const auto& entry : records_) {
    entry->add(++rank, kRank);
    // A record ticked earlier starts cleared again.
    entry->add(0, kCheck);
  }
  grid_->reloadData();
}

void RequestHeartPopup::send() {
  // Hiding the popup may release the last reference to it, so this one holds it until the method
  // ends.
  const engine::Shared<RequestHeartPopup> alive = this;
  std::string ids;
  for (const auto& entry : records_) {
    if (entry->getIntByKey(kCheck, 0) != 1) continue;
    const std::string id = entry->getStringByKey("fbId");
    // A friend without this id is left out, so no empty part gets between the commas. Two ticked
    // friends give a text like 12,34.
    if (id.empty()) continue;
    if (!ids.empty()) ids += ',';
    ids += id;
  }
  // With nothing ticked no request goes out, but the popup still closes.
  if (!ids.empty())
    tarvo::NativeUtils::getInstance()->requestFriend(ids, tarvo::translate(text::kTextReuqestToHeart));
  tarvo::PopupManager::getInstanse()->hidePopup(this);
}

// Collects the same ticks as send, but hands a list of uid values to ApiRequester instead of a
// joined text of fbId values. It neither clears the ticks nor closes the popup, and makes no call
// when nothing is ticked.
void RequestHeartPopup::requestHeart() {
  const auto asked = tarvo::ZrObject::list();
  for (const auto& entry : records_) {
    if (entry->getIntByKey(kCheck, 0) == 1) asked->add(entry->getStringByKey("uid"));
  }
  if (asked->size() > 0) ApiRequester::getInstance()->requestHeart(asked.get());
}

}  // namespace kavo
