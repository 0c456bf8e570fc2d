// The screen on which a level is played. It loads the level into the board and its referees, strikes each
// release of the power bar, steps the balls while they roll, and answers the referees' verdicts: turns,
// stars, fouls, rollbacks and the level's end. It takes a heart for each play and gives one back for a win,
// and it offers videos, turns and paid rollbacks. One is made and kept for every level.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulation/rules/GameRule.h"
#include "simulation/rules/OfflineRule.h"
#include "table/level/BaseBoard.h"

namespace tarvo {
class Button;
}

namespace kavo {

class BallRow;
class GoalMarkers;
class LevelHeader;
class ObjectLevel;
class TutorialView;
class UserInfo;

class OfflineScreen : public BaseBoard, public OfflineRuleDelegate, public GameRuleDelegate {
 public:
  /// `popupAction` codes.
  static constexpr int kActionReplay = 19;
  static constexpr int kActionLeave = 26;
  /// The id of the one who plays offline.
  static constexpr const char* kOfflineUserId = "123456";

  static engine::Shared<OfflineScreen> create() { return engine::create<OfflineScreen>(); }

  OfflineScreen();
  bool init() override;

  // What the application manager asks.

  /// Loads level `level` of season `season` and starts a play.
  void applyData(int season, int level);
  /// Starts the level again; its first shot takes the heart. Without a heart, unless `free`, it offers a
  /// video for one and starts nothing.
  void replay(bool free);
  /// Adds turns, which the player has been given.
  void setTurn(int added);
  /// Takes the last shot back, as the player has asked.
  void rollBack();

  // The table.

  void setBallInBoard(const BoardStateCode& code);
  /// With `full` the board takes the description, and the ball row shows.
  void updateBoard(const tarvo::ZrObject* board, bool full);
  /// Stops or allows the next shot.
  void lockPlay(bool lock);
  /// The gold that the `n`-th rollback of a play costs.
  static int getPriceRollback(int n);
  void createUserDefault();
  /// The lowest ball in play, in nine-ball.
  int ballMinInBoard();
  /// The balls still to pot, ascending.
  std::vector<int> getBallNeedEatInBoards() const;

  // The view's and the power bar's questions.

  bool allowRotateCue() override;
  bool allowMoveCueBall() override { return false; }
  bool allowCollideBall(int ball) override;
  void rotate(float degrees) override;
  void collideToBall(int /*ball*/) override {}
  void onTouchHole(int /*pocket*/) override {}

  // The free-play referee's.

  void beginTurn() override;
  void updateBallCanEat(BallMask /*balls*/) override {}
  void moveCueBall(CueBallMode mode) override;
  void splitBall() override {}
  void bringBallsToGame(const BallPlacementCode& code) override { bringBallToGame(code); }
  void endGame(int /*score*/) override { beginTurn(); }
  void updateScore(int /*delta*/, int /*total*/) override {}
  void showCallHole(int /*pocket*/) override {}
  void showDBall(int /*ball*/) override {}
  void resetGame() override;
  bool allowBringBallToGame(int ball) override;

  // The level referee's.

  void onResult(int goalIndex, bool met) override;
  void onError(bool outOfTurns, bool foul, ErrorLevel level) override;
  void onEndGame(bool win) override;
  void showVideo(TypeWatchVideo type) override;
  void rollbackToGame(const RollBackInfo* info, bool automatic) override;
  void showfocusStar(bool show) override;
  void showFocusArea(bool show) override;

  // The header, the buttons and the marks on the table.

  void addHeaerInBoard(engine::Node* parent) override;
  void addMenu() override;
  void addMore() override { addBallNeedEat(true); }
  void updateBallNeedEat() { addBallNeedEat(false); }
  void addBallNeedEat(bool rebuild);
  /// A place on the table, in the table view.
  engine::Vec2 convert3Dto2D(int ball) const;
  engine::Vec2 convert3Dto2D(RealVector point) const;
  void focusBall(int ignored, bool show);
  void hideAllFocusBall(bool show);
  void tickAreaStar();
  void focusStar(engine::Vec2 point, bool show);
  void focusArea(engine::Vec2 point, float side, bool show);
  void animationEatStar(int goalIndex);
  void setStar(const Stars& flags);
  void resetStar();
  void animationAddSpine();
  void setCueBySeasionId(int season);

  // A shot.

  void kickAction(tarvo::ViewControl* sender, tarvo::TouchType type) override;
  void update(float seconds) override;

  // The screen's life.

  bool keyBackAction() override;
  void didAppear() override;
  void popupAction(tarvo::BasePopup* popup, int action, tarvo::ZrObject* data) override;
  bool onPacket(tarvo::ZrObject* reply) override;
  void onRequestFailed(RequestKey key) override;
  void onLoadingTimeOut() override;
  void enableAds(bool enabled) override;
  void menuAction(int action) override;

  bool isFromHome() const { return fromHome_; }
  void setFromHome(bool fromHome) { fromHome_ = fromHome; }
  const std::string& getGameId() const { return gameId_; }
  void setGameId(std::string gameId) { gameId_ = std::move(gameId); }

  /// Whether the play has ended, won or lost.
  bool isEnded() const { return ended_; }
  /// Whether a rollback that the player has accepted is still being paid for.
  bool isRollbackPending() const { return rollbackPending_; }
  bool isFirstShot() const { return firstShot_; }
  int getShotCount() const { return shotCount_; }
  LevelHeader* getHeader() const { return header_; }
  BallRow* getBallRow() const { return ballRow_; }
  GoalMarkers& getGoalMarkers() const { return *markers_; }
  TutorialView* getTutorial() const { return tutorial_; }
  tarvo::Button* getRollbackButton() const { return rollbackButton_; }
  tarvo::Button* getBackButton() const { return backButton_; }
  tarvo::Button* getSettingsButton() const { return settingsButton_; }
  tarvo::Button* getSpinButton() const { return spinButton_; }
  GameRule& referee() const { return *getModel().getGameRule(); }
  OfflineRule& getOfflineRule() const { return *offlineRule_; }

 protected:
  ~OfflineScreen() override;

 private:
  // Flow
  ObjectLevel* level() const;
  UserInfo& player() const;
  int turns() const;
  void setTurns(int turns);
  void showTurns(bool pulse);
  void restart();
  void takeHeart();
  void rewardWin();
  void advanceLevel();
  void stepShot();
  void handOverRestingTable();
  void enableShotButtons(bool enabled);
  void setUpTutorial();
  void registerTips();
  void queueTip(int tip);

  // Offers
  void showResult(bool win);
  void offerReplayVideo();
  void requestReplayVideo();
  void requestRollbackVideo();
  void onRollbackOfferTimedOut();
  void onRollbackOfferAccepted();
  void onRollbackButton();
  void confirmRollback();
  void payForRollback(int n);
  void rollbackPaymentFailed();
  void offerVideoForRollback(const std::string& title, bool setPurpose);
  void showAddTurns();
  void showSettings();
  void showStarInfo(int goalIndex);
  void loseIfOutOfTurns();
  /// Ends a play that waits on nothing: lost without turns, or left as its result leaves once that is gone.
  void settlePlay();
  bool isWaitingOnSomething() const;

  bool fromHome_ = false;
  std::string gameId_;
  std::vector<int> ballNeedEat_;  // of a free game
  int ballMin_ = 1;
  bool firstShot_ = true;
  int shotCount_ = 0;
  bool ended_ = false;                 // the play is over; nothing may end it again
  bool rollbackPending_ = false;       // accepted, and its payment or video is on its way
  bool levelAdvanced_ = false;         // the win opened the next level
  bool leaving_ = false;               // the play's result has sent the player to the map
  std::function<void()> leaveResult_;  // what closing the result does
  engine::Shared<OfflineRule> offlineRule_;
  engine::Shared<UserInfo> offlineUser_;
  std::unique_ptr<GoalMarkers> markers_;

  // Children
  TutorialView* tutorial_ = nullptr;
  LevelHeader* header_ = nullptr;
  BallRow* ballRow_ = nullptr;
  tarvo::Button* backButton_ = nullptr;
  tarvo::Button* settingsButton_ = nullptr;
  tarvo::Button* spinButton_ = nullptr;
  tarvo::Button* rollbackButton_ = nullptr;
};

}  // namespace kavo
