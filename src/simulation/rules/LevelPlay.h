// Plays a level with no screen: the same board and referees, called in the same order as the table screen
// calls them. For tools and tests. Plays share nothing, so several may run on different threads.
#pragma once

#include <string>
#include <vector>

#include "simulation/board/BoardModel.h"
#include "simulation/board/Kick.h"
#include "simulation/rules/GameRule.h"
#include "simulation/rules/OfflineRule.h"

namespace kavo {

struct LevelSetup {
  std::string gameId;
  BoardStateCode layout;
  int turns = 0;
  std::vector<int> ballsToPot;  // of a free game
  std::vector<engine::Shared<RuleModel>> goals;
  /// The bed's length on screen in layout pixels, in which star points and target areas are sized.
  float bedLength = 960;
};

struct ShotReport {
  int steps = 0;
  ShotEvents events;
  ErrorLevel level = ErrorLevel::Clean;
};

class LevelPlay final : private PlayHost, private OfflineRuleDelegate, private GameRuleDelegate {
 public:
  explicit LevelPlay(LevelSetup level);

  /// Back to the level's layout, turns and goals.
  void replay();
  /// Plays the shot to rest and has it judged.
  ShotReport shoot(const Kick& kick);
  /// Takes the last shot back, turns included, as the player's rollback does. After a nine-ball shot that the
  /// referee has already taken back, that is the shot before.
  void rollBack() { referee().rollback(false); }

  bool isWon() const { return won_; }
  bool isOver() const { return won_ || turns_ < 1; }
  int turnsLeft() const override { return turns_; }
  void setTurnsLeft(int turns) override { turns_ = turns; }
  /// Of this play, and the best result kept over all plays.
  Stars stars() const { return referee().getStar(); }
  Stars storedStars() const override { return storedStars_; }
  std::vector<int> ballsLeftToPot() const;

  BoardModel& board() { return board_; }
  const BoardModel& board() const { return board_; }
  GameRule& referee() const { return *board_.getGameRule(); }

 private:
  void storeStars(const Stars& stars) override { storedStars_ = stars; }
  void beginTurn() override;
  void endGame(int /*score*/) override { beginTurn(); }
  void moveCueBall(CueBallMode mode) override { board_.setMoveCueBall(mode); }
  void bringBallsToGame(const BallPlacementCode& code) override { board_.placeBalls(code); }
  bool allowBringBallToGame(int ball) override { return mayRespot(level_.gameId, ball, board_.getBalls()); }
  void resetGame() override { replay(); }
  void onEndGame(bool win) override { won_ = win; }
  void rollbackToGame(const RollBackInfo* info, bool automatic) override;

  // These are for the player's eyes and ears.
  void playTableSound(const char*) override {}
  std::string localUserId() const override { return {}; }
  void updateBallCanEat(BallMask) override {}
  void splitBall() override {}
  void updateScore(int, int) override {}
  void showCallHole(int) override {}
  void showDBall(int) override {}
  void onResult(int, bool) override {}
  void onError(bool, bool, ErrorLevel) override {}
  void showfocusStar(bool) override {}
  void showFocusArea(bool) override {}
  void showVideo(TypeWatchVideo) override {}

  LevelSetup level_;
  BoardModel board_{this};
  OfflineRule offlineRule_;
  int turns_ = 0;
  int shotCount_ = 0;
  bool won_ = false;
  Stars storedStars_{};
  ErrorLevel lastLevel_ = ErrorLevel::Clean;
};

}  // namespace kavo
