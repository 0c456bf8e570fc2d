// The flow of a play: loading a level, the turns, the shots and the referees' verdicts, and the level's end.
// OfflineScreenHeader.cpp has what the player sees of it, and OfflineScreenOffers.cpp the popups that it
// offers.
#include "table/level/OfflineScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/ObjectLevel.h"
#include "services/records/Seasion.h"
#include "services/records/UserInfo.h"
#include "services/util/GamePictures.h"
#include "simulation/board/BoardUtils.h"
#include "simulation/board/DefaultBoard.h"
#include "simulation/rules/GameTypes.h"
#include "table/controls/Selector.h"
#include "table/level/BallRow.h"
#include "table/level/GoalMarkers.h"
#include "table/level/LevelHeader.h"
#include "table/level/TutorialView.h"
#include "table/view/BoardNoti.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

constexpr int kTutorialZOrder = 1002;
/// The tutorial runs on this level only.
constexpr int kTutorialLevel = 1;

// The values index kTexts in registerTips, so a tip that is added or moved here needs its text at
// the same position there.
enum Tip { kTipBallsToPot = 0, kTipStars = 1, kTipTurns = 2, kTipRollback = 3, kTipPockets = 4 };
enum HandLesson { kTurnTheCue = 1, kPullThePowerBar = 2, kFindTheRollback = 3, kRollbackPressed = 4 };
/// The tip on the turns comes after this many shots.
constexpr int kShotsBeforeTurnsTip = 2;

// Without a network onError offers neither a video nor the shop.
bool isNetworkUp() { return tarvo::NativeUtils::getInstance()->isNetworkAvailable(); }

}  // namespace

using engine::Vec2;
using tarvo::fScale;

OfflineScreen::OfflineScreen() : BaseBoard(GameManager::getInstance()) {}

// Defined here, where GoalMarkers is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
OfflineScreen::~OfflineScreen() = default;

bool OfflineScreen::init() {
  if (!BaseBoard::init()) return false;
  loadPlist("ingame_image.plist");
  offlineRule_ = engine::make<OfflineRule>();
  offlineRule_->setDelegate(this);
  getModel().setOfflineMode(true);
  createUserDefault();
  // The markers keep a reference to the board view, so they are made only after BaseBoard::init
  // has succeeded.
  markers_ = std::make_unique<GoalMarkers>(*getBoardView());

  // The flag is only switched on here; rewardWin switches it off.
  if (manager().getCurrentLevel() == kTutorialLevel) manager().setShowTut(true);
  setUpTutorial();
  // The rest of the screen uses tutorial_ unchecked, so a screen without its overlay must not come
  // into use.
  return tutorial_ != nullptr;
}

void OfflineScreen::setUpTutorial() {
  const engine::Size visible = engine::visibleSize();
  const auto overlay = TutorialView::create(getBoardView());
  if (!overlay) return;
  overlay->setPosition(visible.center());
  tutorial_ = add(overlay, kTutorialZOrder);
  // Has to follow the assignment of tutorial_, through which it adds the tips.
  registerTips();
  tutorial_->setVisible(false);
}

void OfflineScreen::registerTips() {
  const engine::Size visible = engine::visibleSize();
  const Vec2 table = getBoardView()->position();
  const std::pair<Tip, Vec2> places[] = {
      {kTipBallsToPot, {fScale(270), visible.height - fScale(105)}},
      {kTipStars, {visible.width / 2 + fScale(136), visible.height - fScale(105)}},
      {kTipTurns, {visible.width - fScale(210), visible.height - fScale(105)}},
      {kTipRollback, {visible.width - fScale(48), fScale(180)}},
      {kTipPockets, {table.x + fScale(445), table.y + fScale(220)}},
  };
  constexpr const char* kTexts[] = {"text_tutorial_ball_eat", "text_tutorial_star", "text_tutorial_turn",
                                    "text_tutorial_rollback", "text_tutorial_hole"};
  // The tip's value picks its text: kTipPockets is 4 and takes "text_tutorial_hole".
  for (const auto& [tip, place] : places) tutorial_->addTutorial(tip, place, tarvo::translate(kTexts[tip]));
}

void OfflineScreen::createUserDefault() {
  // A repeated call keeps the user that is already there.
  if (offlineUser_) return;
  offlineUser_ = engine::make<UserInfo>();
  offlineUser_->setUserId(kOfflineUserId);
}

// State kept elsewhere.

ObjectLevel* OfflineScreen::level() const { return manager().getLevelRecord(); }

// The manager's user, who owns the hearts and turns. offlineUser_ is another record, which only
// lends its id to the board model in beginTurn.
UserInfo& OfflineScreen::player() const { return *manager().getUserInfo(); }

int OfflineScreen::turns() const { return player().getCountHitball(); }

// Changes the record alone; the header follows when showTurns is called.
void OfflineScreen::setTurns(int turns) { player().setCountHitball(turns); }

void OfflineScreen::showTurns(bool pulse) {
  if (pulse) animationAddSpine();
  header_->setTurns(turns());
}

// Loading and restarting.

void OfflineScreen::applyData(int season, int levelId) {
  setBackgroupTable(getBackGroupTable(season));
  // level() reads the manager's record, so the selection has to come before it.
  manager().selectLevel(season, levelId);
  ObjectLevel* record = level();
  if (!record) {
    engine::log("No level %d in season %d", levelId, season);
    return;
  }
  gameId_ = record->getGameId();
  ballNeedEat_.clear();
  setTurns(record->getTurn());
  showTurns(false);
  // Only a free game brings its own list of balls. For other games the list stays empty, and
  // ballsLeftToPot is given the game id to go by.
  if (gameId_ == kFreeGame) ballNeedEat_ = record->getballNeedEat();

  referee().setGameID(gameId_);
  referee().setListRule(record->getRules());
  referee().setDelegate(this);
  // Pockets are numbered from 1, so the loop includes kPocketCount.
  for (int pocket = 1; pocket <= kPocketCount; ++pocket) getBoardView()->showHoleEffect(pocket, false, false);

  replay(false);

  const bool tutorialOn = manager().isShowTut();
  if (tutorialOn) {
    registerTips();  // in the language of the moment
    tutorial_->addTutorialNeedShow(kTipBallsToPot);
    tutorial_->addTutorialNeedShow(kTipPockets);
    tutorial_->reset();
    tutorial_->switchAction(kTurnTheCue);
    tutorial_->showTutorial();
  }
  tutorial_->setVisible(tutorialOn);

  getModel().setShowGuide(record->getIsTia() != 0);
  // Comes after replay, because the list is worked out from the balls that restart has laid on the
  // table.
  referee().setBallNeedEat(getBallNeedEatInBoards());
  setCueBySeasionId(season);
}

void OfflineScreen::replay(bool free) {
  // Only checks for a heart. The heart itself is taken in kickAction, by the first shot.
  if (player().getHeart() >= 1 || free) {
    restart();
  } else {
    offerReplayVideo();
  }
}

void OfflineScreen::restart() {
  ObjectLevel* record = level();
  if (!record) return;
  // These flags and the turns below must be set before lockPlay(false), which keeps the table
  // locked while a shot runs, the play is over or no turn is left.
  simulating_ = false;
  ended_ = false;
  rollbackPending_ = false;
  levelAdvanced_ = false;
  leaving_ = false;
  shotCount_ = 0;
  rollbackButton_->enable(false);
  firstShot_ = true;
  resetStar();

  setTurns(record->getTurn());
  showTurns(false);
  offlineRule_->reset();
  referee().reset();

  // The default board goes in first and the level's own balls are then laid over it; the other way
  // round, the default state could replace the level's map.
  updateBoard(defaultBoard().get(), true);
  getModel().setShowGuide(record->getIsTia() != 0);
  setBallInBoard(record->getMap());
  lockPlay(false);

  const TableInfo& table = *getModel().getTableInfo();
  // The rule gets its measures from the board just loaded, before it is told that the game starts.
  offlineRule_->setTableWidth(table.getTableWidth());
  offlineRule_->setBallDiameter(table.getBallDiameter());
  offlineRule_->pushStartGame();

  addBallNeedEat(true);
  tickAreaStar();
}

// The table.

void OfflineScreen::setBallInBoard(const BoardStateCode& code) {
  getModel().updateBoardState(code);
  // The view draws from the model, so the model takes the new state first.
  getBoardView()->updateBall(getModel());
  getModel().setMoveCueBall(CueBallMode::Fixed);
}

void OfflineScreen::updateBoard(const tarvo::ZrObject* board, bool full) {
  BoardView& view = *getBoardView();
  // Without `full` the description is not read, and the view is merely drawn again from the model
  // as it stands.
  if (full) {
    getModel().updateBoardInfo(board);
    getModel().updatePPM(view.width());
    if (ballRow_) ballRow_->setVisible(true);
  }
  view.setVisible(true);
  view.begin(getModel());
  view.updateBall(getModel());
}

// Callers may ask to unlock without checking the state of play, as setTurn and rollbackToGame do.
// With 0 turns, lockPlay(false) hides the power bar just as lockPlay(true) would.
void OfflineScreen::lockPlay(bool lock) {
  // A shot under way, a play that is over and a player without turns all keep the table locked, whoever
  // asks to unlock it.
  if (!lock && (simulating_ || ended_ || turns() < 1)) lock = true;
  BoardView& view = *getBoardView();
  if (lock) {
    getModel().lockTurn();
    view.lockTurn();
  } else {
    view.unlockTurn(getModel());
    // The player never places the cue ball, so the hand that offers it never shows.
    view.showHand(false);
  }
  getForceControl()->show(!lock);
}

int OfflineScreen::getPriceRollback(int n) {
  constexpr int kPrices[] = {0, 1, 2, 2, 3, 4, 5, 6, 8, 10};  // gold, from the first rollback of a play
  constexpr int kCount = static_cast<int>(std::size(kPrices));
  // The table starts at the first rollback, and the last price holds from the tenth on: n = 1
  // costs 0, n = 5 costs kPrices[4] = 3, and n = 12 is cut to 10 and costs 10.
  if (n < 1) return 0;
  return kPrices[std::min(n, kCount) - 1];
}

int OfflineScreen::ballMinInBoard() {
  // Refreshes ballMin_ as well as returning it. allowCollideBall compares against the stored
  // value, which is why beginTurn calls this and ignores the result.
  if (gameId_ == kNineBallGame) ballMin_ = lowestBallInPlay(getModel().getBalls());
  return ballMin_;
}

std::vector<int> OfflineScreen::getBallNeedEatInBoards() const {
  return ballsLeftToPot(gameId_, ballNeedEat_, getModel().getBalls());
}

void OfflineScreen::setTurn(int added) {
  // However many are given, the count stays one that the record can hold.
  setTurns(static_cast<int>(std::clamp<int64_t>(int64_t{turns()} + added, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max())));
  // Must follow setTurns, since both the label and the lock below read the new count from the
  // record.
  showTurns(true);
  // Turns that the player has been given let the play go on, however they came.
  lockPlay(false);
  getModel().setMoveCueBall(CueBallMode::Fixed);
}

void OfflineScreen::rollBack() {
  // Cleared before the check, so the flag does not stay set when the play has ended in the
  // meantime; in that case nothing is taken back.
  rollbackPending_ = false;
  if (ended_) return;
  referee().rollback(false);
}

// The view's and the power bar's questions.

bool OfflineScreen::allowRotateCue() { return BaseBoard::allowRotateCue() && !simulating_; }

bool OfflineScreen::allowCollideBall(int ball) {
  // Balls that are not on the list are left to the base class; the rules below concern only those
  // still to pot.
  const std::vector<int> toPot = getBallNeedEatInBoards();
  if (std::ranges::find(toPot, ball) == toPot.end()) return BaseBoard::allowCollideBall(ball);
  // The 8 may be struck only when no solids are in play; stripes do not matter here.
  if (gameId_ == kEightBallGame && ball == 8) return !hasSolidsInPlay(getModel().getBalls());
  // With ballMin_ at 3, a listed ball 5 is refused and ball 3 is allowed.
  if (gameId_ == kNineBallGame) return ball == ballMin_;
  return true;
}

void OfflineScreen::rotate(float degrees) {
  if (manager().isShowTut()) tutorial_->onMoveCue();
  BaseBoard::rotate(degrees);
}

// The free-play referee's.

void OfflineScreen::beginTurn() {
  BoardModel& model = getModel();
  model.setTurn(offlineUser_->getUserId());
  getForceControl()->show(true);
  getSelector()->reset();
  getBoardView()->unlockTurn(model);
  getBoardView()->updateGuide(model);

  if (offlineRule_->isSplitBall()) updateBallInPot(offlineRule_->getBallInHole());
  // An empty mask means that nothing new was potted, and no notice shows.
  if (const BallMask potted = offlineRule_->getNewBallInHole()) {
    getBoardNoti()->showNotify(tarvo::translate("ball_in_hole"), potted);
  }
  updateBallNeedEat();

  // The verdict can come back through onError or onEndGame and change ended_ or the turns, so the
  // buttons and the lock are set after it, from the values it leaves.
  referee().endTurn(shotCount_);

  enableShotButtons(!ended_);
  ballMinInBoard();
  lockPlay(turns() < 1);
  manager().getSetting()->set(tarvo::key::kUpdatedAt, static_cast<int>(player().getTimeUpdatedLast()));

  // The count is compared before it grows, so the tip is queued on the third call since the
  // restart, when shotCount_ goes from 2 to 3.
  if (shotCount_++ == kShotsBeforeTurnsTip && manager().isShowTut()) queueTip(kTipTurns);
}

void OfflineScreen::moveCueBall(CueBallMode mode) { getModel().setMoveCueBall(mode); }

void OfflineScreen::resetGame() {
  // The turn is closed first, with its verdict, and only then does the level's map replace the
  // balls. The unlocking below still fails if that verdict ended the play.
  beginTurn();
  if (ObjectLevel* record = level()) setBallInBoard(record->getMap());
  lockPlay(false);
}

bool OfflineScreen::allowBringBallToGame(int ball) { return mayRespot(gameId_, ball, getModel().getBalls()); }

// Off from the strike until beginTurn, so neither button can be pressed while the balls roll, and
// off for good once the play has ended.
void OfflineScreen::enableShotButtons(bool enabled) {
  rollbackButton_->enable(enabled);
  header_->getAddTurnButton()->enable(enabled);
}

void OfflineScreen::queueTip(int tip) {
  tutorial_->addTutorialNeedShow(tip);
  tutorial_->showTutorial();
}

// A shot.

void OfflineScreen::kickAction(tarvo::ViewControl* /*sender*/, tarvo::TouchType /*type*/) {
  if (simulating_ || ended_) return;
  if (manager().isShowTut()) tutorial_->onKickActionCue();
  referee().beginTurn();
  if (firstShot_) {
    takeHeart();
    firstShot_ = false;
  }

  const Vec2 spin = getSelector()->getCenter();
  Kick shot;
  // The shot travels as whole hundredths, rounded down. A spin of 0 becomes 100 and -0.25 becomes
  // 75, so a centred hit is 100 and not 0; an angle of -0.125 becomes -13.
  shot.power = static_cast<int>(std::floor(getForceControl()->getPercent() * 100));
  shot.spinX = static_cast<int>(std::floor((spin.x + 1) * 100));
  shot.spinY = static_cast<int>(std::floor((spin.y + 1) * 100));
  shot.elevation = static_cast<int>(std::floor(getSelector()->getValue() * 100));
  shot.rotation = static_cast<int>(std::floor(getBoardView()->directorByAngle() * 100));
  if (shot.power <= 0) return;

  hideAllFocusBall(false);
  enableShotButtons(false);
  kick(shot);
}

// The floor at 0 matters for a free replay, which can start with no heart to take.
void OfflineScreen::takeHeart() { player().setHeart(std::max(player().getHeart() - 1, 0)); }

void OfflineScreen::update(float seconds) {
  BaseBoard::update(seconds);
  // Play is settled only while the balls rest, so the last shot rolls to its end before a lack of
  // turns can lose the level.
  if (simulating_) {
    stepShot();
  } else {
    settlePlay();
  }
}

void OfflineScreen::stepShot() {
  // One fixed step a frame, whatever time has passed, so that a shot plays the same everywhere.
  referee().onUpdate(false);
  simulating_ = getModel().update(kStepTime);
  referee().onUpdate(true);
  getBoardView()->updateBall(getModel());
  // Runs once a shot: simulating_ has just turned false, and update no longer comes here until the
  // next strike.
  if (!simulating_ && offlineRule_->getTurnCount() != 0) handOverRestingTable();
}

void OfflineScreen::handOverRestingTable() {
  BoardModel& model = getModel();
  BoardUtils::compute(model, kCueBall);
  // The free-play rule gets the resting positions before the model's turn is reset, and answers
  // through delegate calls such as beginTurn.
  offlineRule_->pushEndGame(model.boardState());
  model.resetTurn();
  model.turnOnCheckFlag(false);
  engine::log("Time Kick: %f", engine::clock::now());
}

// The level referee's.

void OfflineScreen::onResult(int goalIndex, bool met) {
  if (!met) return;
  animationEatStar(goalIndex);
  if (manager().isShowTut()) queueTip(kTipStars);
}

void OfflineScreen::onError(bool outOfTurns, bool foul, ErrorLevel /*level*/) {
  showTurns(true);
  if (ended_) return;
  // In the tutorial an error first tries to start the lesson on the rollback button; if it starts,
  // the video offer is passed over.
  const bool lessonStarted = manager().isShowTut() && tutorial_->switchAction(kFindTheRollback);
  // A foul goes before a lack of turns, since a rollback can bring the turns back. If the offer
  // comes to nothing, settlePlay finds the play without turns and ends it.
  if (foul && !lessonStarted && isNetworkUp()) {
    showVideo(TypeWatchVideo::Rollback);
    return;
  }
  if (!outOfTurns) return;
  // The shop is of no use offline, so the level is lost at once. A foul on the last turn without a
  // network also ends here.
  if (!isNetworkUp()) {
    onEndGame(false);
    return;
  }
  // The shop offers more turns; closing it ends the level as lost.
  manager().setOpenVideoEnable(true);
  manager().showShop(TypeCharge::Turns, [this] { onEndGame(false); });
}

void OfflineScreen::loseIfOutOfTurns() {
  // A pending rollback is spared, because rollbackToGame may restore the turns.
  if (!rollbackPending_ && turns() < 1) onEndGame(false);
}

// However the shop, an offer, a question or the result was closed, and whatever became of the purchase,
// video or invitation that it started, a play without turns is lost and an ended one is left for the map,
// so that the player is never kept at a table that can neither be played nor ends.
void OfflineScreen::settlePlay() {
  // Called on each frame at rest, so it holds back until the screen is on show and nothing is open
  // or awaited. leaving_ lets the way out run only once.
  if (leaving_ || manager().shownTable() != this || isWaitingOnSomething()) return;
  if (ended_) {
    leaving_ = true;
    // Called through a copy, so the function stays alive even if leaving replaces leaveResult_.
    if (const auto leave = leaveResult_) leave();
  } else if (turns() < 1) {
    // Unlike loseIfOutOfTurns, this does not spare a pending rollback: no reply, popup or video is
    // left that could complete it.
    rollbackPending_ = false;
    onEndGame(false);
  }
}

bool OfflineScreen::isWaitingOnSomething() const {
  // One of these is enough to wait: an open popup, the loading state, a request without its reply,
  // or a native screen that has not returned.
  return tarvo::PopupManager::getInstanse()->onTop() || isLoadding() ||
         ApiRequester::getInstance()->isAwaitingReply() ||
         tarvo::NativeUtils::getInstance()->isAwaitingShell();
}

void OfflineScreen::rollbackToGame(const RollBackInfo* info, bool automatic) {
  if (!info) return;
  animationAddSpine();
  // The turns are taken from the saved state only when the rollback is not automatic; otherwise
  // the current count stands.
  if (!automatic) setTurns(info->getCountCue());
  showTurns(false);

  // The balls go back first, since the guide and the list of balls to pot are read from the board.
  // The lock comes after the turns, on which it depends.
  setBallInBoard(info->getBoardState());
  getBoardView()->updateGuide(getModel());
  updateBallNeedEat();
  lockPlay(false);
  setStar(info->getStar());

  const ObjectLevel* record = level();
  const std::vector<CheckRule>& progress = info->getCheckRules();
  // Goals and saved progress are matched by position, and the loop stops at the shorter list.
  // Without a level record it does not run at all.
  for (size_t i = 0; record && i < record->getRules().size() && i < progress.size(); ++i) {
    const bool met = progress[i].getIsSuccess() != 0;
    const RuleType goal = record->getRules()[i]->getId();
    // Only goals that were unmet in the saved state get their mark back, as the shot taken back
    // may have faded it.
    if (goal == RuleType::PotPastStar && !met) {
      showfocusStar(true);
    } else if (goal == RuleType::PotAndStopInArea && !met) {
      showFocusArea(true);
    }
  }
}

void OfflineScreen::onEndGame(bool win) {
  // A play ends once: what reports its end again, or unlocks it, has come too late.
  if (ended_) return;
  // Set before anything else, so that a second report of the end or a late request to unlock finds
  // the play already closed.
  ended_ = true;
  rollbackPending_ = false;
  lockPlay(true);
  enableShotButtons(false);
  if (level() && level()->getCountStarSuccess() == kGoalCount) manager().setOpenVideoEnable(true);
  // The reward comes before the result, so levelAdvanced_ is already settled when showResult runs.
  if (win) rewardWin();
  showResult(win);
}

void OfflineScreen::rewardWin() {
  // Gives back the heart that the first shot took, up to the maximum: with a maximum of 5, 4
  // becomes 5 and 5 stays 5.
  player().setHeart(std::min(player().getHeart() + 1, manager().getGameInfo()->getMaxHeart()));
  manager().setShowTut(false);
  tutorial_->setVisible(false);
  advanceLevel();
}

void OfflineScreen::advanceLevel() {
  const ObjectLevel* record = level();
  // Only a win on the player's current level opens another. With 12 as the current level, winning
  // 7 again changes nothing, while winning 12 can lead to 13.
  if (!record || record->getId() != manager().getCurrentLevel()) return;
  const int id = record->getId();
  // The next level may belong to another season, so the season is looked up by level. If there is
  // none, or it is locked, the player stays at this level and levelAdvanced_ remains false.
  const Seasion* next = ManagerSeasion::getInstance()->getSeasionByLevel(id + 1);
  if (!next || !next->isUnlock()) return;
  manager().setCurrentLevel(id + 1);
  levelAdvanced_ = true;
}

}  // namespace kavo
