/*
 * Builds one panel and refills it for each use, before a level through showInfo and after it
 * through applyData. showGoalLine reads level_, so both set it before they fill the goal lines.
 * The animations in turn read the goals from the lines and belong after that: animationShowInfo
 * pops the lines in, while animationWin shows the badge and adds the stars later on a timer. The
 * popup is also the data source of its friends' grid, which asks it for rows and cells. Play,
 * close and hide are passed on to callbacks set from outside.
 */
#include "screens/popups/GameResultPopup.h"

#include "engine/actions/Actions.h"
#include "framework/core/Format.h"
#include "framework/core/Language.h"
#include "framework/native/NativeUtils.h"
#include "screens/popups/FriendInviteCell.h"
#include "screens/popups/PopupKit.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

namespace act = engine::act;
using tarvo::fScale;

// Layout units.
constexpr engine::Size kPanelSize{718, 380};
constexpr float kPanelDrop = 144;  // from the top of the screen to the panel's top
constexpr float kLineTop = 140;    // from the panel's top to the first goal's middle
constexpr float kLineStep = 68;
constexpr float kInfoTitleShift = 90;  // the information title starts this far left of the middle
constexpr engine::Size kFriendPanelSize{854, 168};
constexpr float kFriendPanelGap = 446;  // from the panel's top to the friends' top
constexpr engine::Size kInviteSize{214, 168};
constexpr engine::Size kFriendsGridSize{630, 161};
constexpr float kFriendRow = 161;

// Times in seconds.
constexpr float kBadgeDelay = 0.5f;
constexpr float kBadgeBounce = 0.2f;
constexpr float kBadgeStays = 2;
constexpr float kStarsDelay = 1.3f;
constexpr float kStarStep = 0.35f;
constexpr float kFirstLinePop = 0.15f;
constexpr float kLinePop = 0.25f;
constexpr float kBadgeStartScale = 2;
constexpr float kLineStartScale = 1.5f;

constexpr char kFriendsEnabled[] = "fbEnable";

tarvo::LabelStyle titleStyle(engine::Vec2 anchor) {
  return {
      .size = fScale(36), .color = kit::kLoseRed, .stringCase = tarvo::StringCase::Upper, .anchor = anchor};
}
tarvo::LabelStyle levelStyle() { return {.size = fScale(32)}; }

/// What a level is called on the panel: "Level 7".
std::string levelName(const std::string& title) {
  return tarvo::formatText(tarvo::translate("text_level") + " %s", title);
}

}  // namespace

bool GameResultPopup::init() {
  kit::addDimmer(this);
  engine::Node* content = kit::addContent(this, engine::visibleSize());
  if (!content) return false;
  buildPanel();
  // The friends' panel is placed from the position of panel_, so buildPanel has to run first.
  buildFriendPanel();
  return playButton_ && closeButton_ && friendsGrid_;
}

void GameResultPopup::buildPanel() {
  const engine::Size screen = engine::visibleSize();
  const engine::Size size = tarvo::fScales(kPanelSize);
  panel_ = engine::Node::create();
  panel_->setContentSize(size);
  panel_->setAnchor(engine::anchor::kTop);
  panel_->setPosition({screen.width / 2, screen.height - fScale(kPanelDrop)});
  getContent()->addChild(panel_);

  const float w = size.width;
  const float h = size.height;
  winLight_ =
      tarvo::addSprite(panel_, "icon_win_light.png", {w / 2, h - fScale(16)}, engine::anchor::kBottom);
  tarvo::addSprite(panel_, "bg_level_start.png", size.center());
  tarvo::addSprite(panel_, "bg_level_number.png", {fScale(-13), h - fScale(52)}, engine::anchor::kLeft);
  levelLabel_ = tarvo::addLabel(panel_, "", {fScale(94), h - fScale(43)}, levelStyle());
  title_ = tarvo::addLabel(panel_, "", {w / 2, h - fScale(46)}, titleStyle(engine::anchor::kCenter));
  for (size_t i = 0; i < lines_.size(); ++i) {
    lines_[i] = LineGameResult::create();
    if (!lines_[i]) continue;
    // The first goal stands 140 units below the panel's top, the second 140 + 68 = 208.
    lines_[i]->setPosition({w / 2, h - fScale(kLineTop + kLineStep * static_cast<float>(i))});
    lines_[i]->setVisible(false);
    panel_->addChild(lines_[i]);
  }
  playButton_ = ButtonLogin::create();
  if (playButton_) {
    playButton_->setPosition({w / 2, fScale(12)});
    playButton_->setOnclick([this] { onPlay(); });
    panel_->addChild(playButton_);
  }
  closeButton_ =
      kit::addCloseButton(this, panel_.get(), {w - fScale(7), h - fScale(7)}, [this] { onClose(); });
  winIcon_ = tarvo::addSprite(panel_, "icon_win.png", {fScale(683), h - fScale(28)});
}

void GameResultPopup::buildFriendPanel() {
  const engine::Size size = tarvo::fScales(kFriendPanelSize);
  friendPanel_ = engine::Node::create();
  friendPanel_->setContentSize(size);
  friendPanel_->setAnchor(engine::anchor::kTop);
  // Its top is 144 + 446 = 590 units below the top of the screen.
  friendPanel_->setPosition(
      {engine::visibleSize().width / 2, panel_->position().y - fScale(kFriendPanelGap)});
  // No method of this class shows the panel again, yet its grid must exist: init fails without it,
  // and setFriend and showInfo reload it without a test.
  friendPanel_->setVisible(false);
  getContent()->addChild(friendPanel_);

  tarvo::addScale9Sprite(friendPanel_, "bg_friend.png", size.center(), size);
  const engine::Size invite = tarvo::fScales(kInviteSize);
  const auto inviteButton = tarvo::addButton(
      friendPanel_, "", {size.width - invite.width / 2, size.height / 2},
      {.size = invite,
       .onClick = kit::thenDismiss(this, [] { tarvo::NativeUtils::getInstance()->inviteFriends(); })});
  if (inviteButton) {
    tarvo::addLabel(inviteButton, "text_invite_friend", fScale(kInviteSize.width - 114, 90),
                    {.size = fScale(32), .color = kit::kInviteGold, .stringCase = tarvo::StringCase::Upper});
  }
  // The invite button fills the last 214 units, so the line stands one unit to its left.
  tarvo::addSprite(friendPanel_, "bg_friend_line.png", {size.width - fScale(215), size.height / 2});
  friendsGrid_ = tarvo::GridView::create(tarvo::fScales(kFriendsGridSize));
  friendsGrid_->setDirector(tarvo::Direction::Horizontal);
  friendsGrid_->setLayoutType(tarvo::GridLayoutType::FromStart);
  friendsGrid_->setGridViewDataSource(this);
  friendsGrid_->setGridViewDelegate(this);
  friendsGrid_->setAnchor(engine::anchor::kLeft);
  // Needed for the left anchor to count when the grid is positioned.
  friendsGrid_->setIgnoresAnchor(false);
  friendsGrid_->setPosition({fScale(6), size.height / 2});
  friendPanel_->addChild(friendsGrid_);
}

// Fills the panel for the level just played, with no star shown as earned; the stars come with
// animationWin or resetStar.
void GameResultPopup::applyData(bool win) {
  win_ = win;
  playButton_->setVisible(true);
  winLight_->setVisible(win);
  level_ = manager().getLevelRecord();
  for (size_t i = 0; i < lines_.size(); ++i) {
    // A line may still be running an animation or be scaled up from its last use, so both are
    // undone before it is filled.
    lines_[i]->stopAnimation();
    lines_[i]->setScale(1);
    showGoalLine(static_cast<int>(i), false, 0);
  }
  setLevelTitle(level_.get());
  // showInfo leaves the title anchored left and off the middle, so anchor and place are put back
  // here.
  title_->setAnchor(engine::anchor::kCenter);
  title_->setPosition({panel_->width() / 2, panel_->height() - fScale(46)});
  kit::keepFitting(title_.get(), titleStyle(engine::anchor::kCenter), {fScale(360), 0});
  if (win) {
    playButton_->setText("text_next");
    title_->setKeyText("text_you_win");
    title_->setTextColor(kit::kWinYellow);
  } else {
    winIcon_->setVisible(false);
    playButton_->setText("text_play_again");
    title_->setKeyText("text_you_lose");
    title_->setTextColor(kit::kLoseRed);
  }
  reloadFriendsIfConnected();
}

void GameResultPopup::showInfo(ObjectLevel* level) {
  // Stopping the badge's actions also cancels the stars that animationWin may still have waiting
  // there, so they cannot overwrite the lines filled below.
  winIcon_->stopActions();
  winIcon_->setVisible(false);
  playButton_->setVisible(true);
  winLight_->setVisible(false);
  reloadFriendsIfConnected();
  // Null ends here: the lines, the title and level_ keep what they had.
  if (!level) return;

  level_ = level;
  // On the panel of 718 units the title starts at 359 - 90 = 269 and has 718 - 269 - 60 = 389
  // units to fit into.
  const float left = panel_->width() / 2 - fScale(kInfoTitleShift);
  title_->setAnchor(engine::anchor::kLeft);
  title_->setPosition({left, panel_->height() - fScale(46)});
  title_->setTextColor(kit::kWinYellow);
  // The title must stay clear of the close button at the top right.
  kit::keepFitting(title_.get(), titleStyle(engine::anchor::kLeft), {panel_->width() - left - fScale(60), 0},
                   [gameId = level->getGameId()] {
                     return tarvo::formatText(tarvo::translate("text_info") + " - %s", gameId);
                   });
  setLevelTitle(level);
  const std::vector<int>& stars = level->getStar();
  for (size_t i = 0; i < lines_.size(); ++i) {
    lines_[i]->stopAnimation();
    lines_[i]->setScale(1);
    // When the level has fewer star entries than there are lines, the rest count as not earned.
    showGoalLine(static_cast<int>(i), i < stars.size() && stars[i] != 0, 0);
  }
  playButton_->setText("text_play");
  friendsGrid_->reloadData();
  manager().setShopKind(TypeCharge::Cash);
}

void GameResultPopup::animationWin(StarFlags stars) {
  // Extra flags are dropped, and lines without a flag are left alone.
  const size_t count = std::min(stars.size(), lines_.size());
  if (win_) {
    for (size_t i = 0; i < count; ++i) {
      lines_[i]->stopAnimation();
      lines_[i]->setScale(1);
      lines_[i]->setVisible(lines_[i]->getGoal() != nullptr);
    }
    winIcon_->stopActions();
    winIcon_->setVisible(false);
    // The badge shrinks from double size: it appears at 0.5 s, settles at 0.7 s and hides at 2.7
    // s, while the stars start at 1.3 s.
    winIcon_->setScale(kBadgeStartScale);
    winIcon_->run(act::sequence({act::wait(kBadgeDelay), act::show(),
                                 act::scaleTo(kBadgeBounce, 1, engine::ease::bounceIn),
                                 act::wait(kBadgeStays), act::hide()}));
  }
  // The stars are copied now: the caller's list may be gone when they come. So may the level, if the popup
  // has been filled for another in the meantime; then its stars are not shown.
  std::vector<int> flags(stars.begin(), stars.begin() + static_cast<std::ptrdiff_t>(count));
  // This runs beside the badge's sequence on the same node, and also after a loss, which plays no
  // badge. A third star gets a delay of 0.7 s on top of the 1.3 s.
  winIcon_->run(
      act::sequence({act::wait(kStarsDelay), act::call([this, level = level_, flags = std::move(flags)] {
                       if (level != level_) return;
                       for (size_t i = 0; i < flags.size(); ++i) {
                         showGoalLine(static_cast<int>(i), flags[i] != 0, kStarStep * static_cast<float>(i));
                       }
                     })}));
}

// Needs the lines filled first, as one without a goal stays hidden. The others start at 1.5 times
// their size and appear after 0.15 s, 0.35 s, 0.7 s and so on.
void GameResultPopup::animationShowInfo() {
  for (size_t i = 0; i < lines_.size(); ++i) {
    LineGameResult* line = lines_[i].get();
    line->stopActions();
    line->setVisible(false);
    line->setScale(kLineStartScale);
    if (!line->getGoal()) continue;
    const float delay = i == 0 ? kFirstLinePop : kStarStep * static_cast<float>(i);
    line->run(
        act::sequence({act::wait(delay), act::show(), act::scaleTo(kLinePop, 1, engine::ease::backOut)}));
  }
}

// Does at once what animationWin does after its wait, and leaves the badge alone.
void GameResultPopup::resetStar(StarFlags stars) {
  for (size_t i = 0; i < std::min(stars.size(), lines_.size()); ++i) {
    lines_[i]->stopAnimation();
    lines_[i]->setScale(1);
    showGoalLine(static_cast<int>(i), stars[i] != 0, kStarStep * static_cast<float>(i));
  }
}

void GameResultPopup::setFriend(const tarvo::ZrObject* friends) {
  friends_.clear();
  if (friends && friends->isVector()) friends_ = friends->elements();
  friendsGrid_->reloadData();
}

void GameResultPopup::setVisibleBtn(bool visible) { playButton_->setVisible(visible); }

unsigned GameResultPopup::numberRowInGridView(tarvo::GridView* /*view*/) {
  return static_cast<unsigned>(friends_.size());
}

engine::Shared<engine::Node> GameResultPopup::cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) {
  auto cell = view->dequeueUnusedCell<FriendInviteCell>();
  if (!cell) cell = FriendInviteCell::create();
  if (!cell) return nullptr;
  // The last friend has no separator after it: with 4 friends, rows 0 to 2 show one.
  cell->hideLine(path.row + 1 < static_cast<int>(friends_.size()));
  cell->applyData(friends_.at(static_cast<size_t>(path.row)), false);
  return cell;
}

float GameResultPopup::heighOfRow(tarvo::GridView* /*view*/, int /*row*/) { return fScale(kFriendRow); }

void GameResultPopup::manualShow() {
  ScalePopup::manualShow();
  playButton_->effectLight();
}

void GameResultPopup::manualHide() {
  ScalePopup::manualHide();
  // The callback is copied before it runs, so it may set another one through setOnHidePopup
  // without destroying itself in mid call.
  if (const auto hidden = onHide_) hidden();
}

void GameResultPopup::onPlay() {
  // The callback may drop the last outside reference to the popup, and members are still used
  // after it.
  const engine::Shared<GameResultPopup> self = this;
  if (const auto play = onPlay_) play();
  // hideOnPlay_ is read after the callback, so setHide(false) called from inside it keeps the
  // popup open for this very press. Then it goes back to true.
  if (hideOnPlay_) dismiss();
  hideOnPlay_ = true;
}

void GameResultPopup::onClose() {
  if (const auto close = onClose_) close();
}

bool GameResultPopup::keyBackAction() {
  // A press while the popup is closing is swallowed, so that onClose_ does not run again.
  if (isClosing()) return true;
  const engine::Shared<GameResultPopup> self = this;
  onClose();
  dismiss();
  return true;
}

void GameResultPopup::showGoalLine(int index, bool achieved, float delay) {
  const auto slot = static_cast<size_t>(index);
  LineGameResult* line = lines_[slot].get();
  // A line without a goal of this level shows nothing, rather than what it showed for another level.
  const bool hasGoal = level_ && slot < level_->getRules().size();
  // achieved is dropped without a goal, so a leftover flag gives no star.
  line->showGoal(hasGoal ? level_->getRules()[slot] : nullptr, hasGoal && achieved, delay);
  line->setVisible(hasGoal);
}

// The title is copied into the callable, so the text can be built again without the level. A null
// level gives an empty title.
void GameResultPopup::setLevelTitle(const ObjectLevel* level) {
  kit::keepFitting(levelLabel_.get(), levelStyle(), {fScale(160), 0},
                   [title = level ? level->getTitle() : std::string()] { return levelName(title); });
}

void GameResultPopup::reloadFriendsIfConnected() {
  if (manager().getSetting()->getAsInt(kFriendsEnabled) != 0 && !friends_.empty()) friendsGrid_->reloadData();
}

}  // namespace kavo
