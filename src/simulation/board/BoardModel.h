// One pool table: its balls, geometry, physics and referee, who plays at it, and its scale on screen.
// Boards share nothing, so several may run on different threads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"
#include "simulation/board/BallPlacementCode.h"
#include "simulation/board/BoardPlayer.h"
#include "simulation/board/BoardStateCode.h"
#include "simulation/board/CueBallMode.h"
#include "simulation/board/PlayHost.h"
#include "simulation/board/TableInfo.h"
#include "simulation/physics/GameWorld.h"

namespace kavo {

class GameRule;

/// A shot advances by this much each frame, whatever time has passed.
constexpr double kStepTime = 0.01;  // s

/// A place on the table, in metres from its centre, as a point on screen from the same centre: the table
/// lies across the screen, its y pointing right and its x down. `pixelsPerMetre` is the table's scale.
engine::Vec2 physicToGL(RealVector place, double pixelsPerMetre);

class BoardModel : public engine::RefCounted, public GameWorldDelegate {
 public:
  /// Without a host the board is silent, has no local player, and its referee has no turns to charge.
  explicit BoardModel(PlayHost* host = nullptr);
  ~BoardModel() override;

  // Loading. Whatever reads a list or a code leaves the board as it was, and gives false, for a bad one.

  /// Reads a board's description (see DefaultBoard.h), racks the balls and sets the physics up.
  void updateBoardInfo(const tarvo::ZrObject* board);
  /// Works out the rack's places.
  void initBall();
  /// Racks the balls. The list gives the ball for each place, and holds each number below its length once.
  bool updateBall(const tarvo::ZrObject* list);
  void configGameWorld();
  /// Makes the table's length span so many points.
  void updatePPM(double width) { setPixelPerMeter(width / tableInfo_->getTableWidth()); }

  /// The table as it is, with what has happened since `resetTurn`.
  BoardStateCode boardState() const;
  /// Lays the balls out at rest; those that the code lacks leave the table.
  bool updateBoardState(std::string_view code);
  /// Puts the balls of a `BallPlacementCode` back into play.
  bool placeBalls(std::string_view code);

  // The table lies across the screen: its y points right and its x down. Both origins are its centre.

  engine::Vec2 convert3dTo2d(RealVector position) const { return physicToGL(position, pixelPerMeter_); }
  RealVector convert2dTo3d(engine::Vec2 point) const { return convert2dTo3dX(point) / pixelPerMeter_; }
  /// For directions: not scaled.
  static RealVector convert2dTo3dX(engine::Vec2 direction) { return {-direction.y, direction.x, 0}; }

  // Balls.

  RealVector positionOfBall(int ball) const { return balls_.ball.at(ball).r; }
  void setPosition(int ball, RealVector position) { balls_.ball.at(ball).r = position; }
  void setVolecity(int ball, RealVector velocity) { balls_.ball.at(ball).v = velocity; }
  /// Sets the cue ball going.
  void move(RealVector velocity, RealVector spin);
  void bringBallToGame(int number);
  /// Takes the ball off the table, at rest.
  void setInHole(int number);
  /// The numbers of the balls in play, ascending.
  std::vector<int> getBallInBoards() const;
  /// The mask of balls that a server has told the player to hit; there is none offline.
  int ballNeed() const { return 0; }

  // A shot.

  /// One step. False once everything is at rest.
  bool update(double dt);
  /// Whether the last step left every ball in play where it was.
  bool checkBallState() const;
  static bool compareBall(const BallType& a, const BallType& b);
  void forceEndTurn();
  /// While on, a step in which no ball gets anywhere ends the shot.
  void turnOnCheckFlag(bool on) { checkFlag_ = on; }
  /// Forgets the shot's pots and contacts.
  void resetTurn() { world_.resetAllParams(); }

  void onBallCollision(int ball, int other) override;
  void onBallInHole(int ball, int pocket) override;
  bool outQuarter(RealVector position) override;
  bool outQuarter(int ball) { return outQuarter(positionOfBall(ball)); }

  // Players and turns.

  void lockTurn();
  bool isTurn(std::string_view uid) const { return offlineMode_ || uid == turn_; }
  bool isMyTurn() const { return offlineMode_ || isTurn(localUserId()); }
  void addPlayer(engine::Shared<BoardPlayer> player);
  void removePlayer(const std::string& uid) { players_.erase(uid); }
  /// Null for someone who is not at the board.
  BoardPlayer* playerByUid(const std::string& uid) const;
  bool seatable() const;
  bool isBoss(std::string_view uid) const { return uid == boss_; }
  bool isEditBet() const;
  bool isArenaBoard() const { return boardType_ == kArenaBoard; }
  /// Whether the bet changed.
  bool updateMatchInfo(const tarvo::ZrObject* match);
  /// Whether the turn is the local player's.
  bool updateTurn(const tarvo::ZrObject* turn);

  PlayHost* getHost() const { return host_; }
  GameRule* getGameRule() const { return gameRule_.get(); }
  void setGameRule(engine::Shared<GameRule> rule);
  TableInfo* getTableInfo() const { return tableInfo_.get(); }
  void setTableInfo(engine::Shared<TableInfo> table) { tableInfo_ = std::move(table); }
  GameWorld& getWorld() { return world_; }
  BallsType& getBalls() { return balls_; }
  const BallsType& getBalls() const { return balls_; }
  void setBalls(const BallsType& balls) { balls_ = balls; }
  double getPixelPerMeter() const { return pixelPerMeter_; }
  void setPixelPerMeter(double value) { pixelPerMeter_ = value; }
  double getPosErr() const { return posErr_; }
  void setPosErr(double value) { posErr_ = value; }
  const std::string& getBoardId() const { return boardId_; }
  void setBoardId(std::string value) { boardId_ = std::move(value); }
  const std::string& getMatchId() const { return matchId_; }
  void setMatchId(std::string value) { matchId_ = std::move(value); }
  const std::string& getBoss() const { return boss_; }
  void setBoss(std::string value) { boss_ = std::move(value); }
  const std::string& getTurn() const { return turn_; }
  void setTurn(std::string value) { turn_ = std::move(value); }
  const std::string& getTurnId() const { return turnId_; }
  void setTurnId(std::string value) { turnId_ = std::move(value); }
  const std::string& getResult() const { return result_; }
  void setResult(std::string value) { result_ = std::move(value); }
  const std::string& getGameType() const { return gameType_; }
  void setGameType(std::string value) { gameType_ = std::move(value); }
  unsigned getTime() const { return time_; }
  void setTime(unsigned value) { time_ = value; }
  CueBallMode getMoveCueBall() const { return moveCueBall_; }
  void setMoveCueBall(CueBallMode value) { moveCueBall_ = value; }
  uint64_t getBet() const { return bet_; }
  void setBet(uint64_t value) { bet_ = value; }
  int getCallHole() const { return callHole_; }
  void setCallHole(int value) { callHole_ = value; }
  int getBoardType() const { return boardType_; }
  void setBoardType(int value) { boardType_ = value; }
  bool isShowGuide() const { return showGuide_; }
  void setShowGuide(bool value) { showGuide_ = value; }
  bool isMustChoseHole() const { return mustChoseHole_; }
  void setMustChoseHole(bool value) { mustChoseHole_ = value; }
  bool isOfflineMode() const { return offlineMode_; }
  void setOfflineMode(bool value) { offlineMode_ = value; }
  bool isViewer() const { return viewer_; }
  void setViewer(bool value) { viewer_ = value; }
  bool isCheckQuarter() const { return checkQuarter_; }
  void setCheckQuarter(bool value) { checkQuarter_ = value; }

 private:
  static constexpr int kOpenBoard = 0;
  static constexpr int kArenaBoard = 1;

  std::string localUserId() const { return host_ ? host_->localUserId() : ""; }
  void playSound(const char* key) const;
  bool mayPlayContactSound();

  PlayHost* host_;  // outlives the board
  engine::Shared<GameRule> gameRule_;
  engine::Shared<TableInfo> tableInfo_;
  GameWorld world_;
  std::array<RealVector, kBallCount> rack_;
  BallsType balls_;
  BallsType lastBalls_;  // before the latest step
  bool checkFlag_ = false;
  double soundWindowStart_ = 0;
  int soundsInWindow_ = 0;

  std::unordered_map<std::string, engine::Shared<BoardPlayer>> players_;
  bool wasMyTurn_ = false;
  double pixelPerMeter_ = 1;
  double posErr_ = 1e-8;  // m; keeps racked and placed balls clear of each other and of the cushions
  std::string boardId_;
  std::string matchId_;
  std::string boss_;  // the uid of the board's owner
  std::string turn_;  // the uid of whoever is to play
  std::string turnId_;
  std::string result_;
  std::string gameType_;
  unsigned time_ = 0;  // allowed for the turn
  CueBallMode moveCueBall_ = CueBallMode::Fixed;
  uint64_t bet_ = 0;
  int callHole_ = -1;
  int boardType_ = kOpenBoard;
  bool showGuide_ = false;
  bool mustChoseHole_ = false;
  bool offlineMode_ = false;
  bool viewer_ = false;
  bool checkQuarter_ = false;
};

}  // namespace kavo
