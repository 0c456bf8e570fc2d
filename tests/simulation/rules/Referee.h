// The level referee on a table where the test says what each shot did.
#pragma once

#include "framework/core/Format.h"
#include "simulation/Tables.h"
#include "simulation/board/DefaultBoard.h"

namespace kavo {

inline ActionInTurn hit(int ball, int other) { return ActionInTurn::contact(ball, other); }
inline ActionInTurn cushion(int ball) { return ActionInTurn::contact(ball, ~2); }
inline ActionInTurn pot(int ball, int pocket = 1) { return ActionInTurn::pot(ball, pocket); }

inline engine::Shared<RuleModel> goal(int type, const char* params = "[]") {
  return RuleModel::create(
      tarvo::ZrObject::fromJson(tarvo::formatText(R"({"ruleId":%d,"params":%s})", type, params)).get());
}

class Referee : private GameRuleDelegate {
 public:
  /// The cue ball and `balls` lie in a row. In a free game the balls to pot are 3, 4 and 5.
  Referee(std::string_view game, const std::vector<int>& balls,
          const std::vector<engine::Shared<RuleModel>>& goals = {}) {
    BallPositions positions{{kCueBall, {-0.4, -0.9}}};
    for (const int ball : balls) positions[ball] = {-0.4, ball * 0.1 - 0.9};
    layout_ = layout(positions);
    rule.setGameID(game);
    rule.setListRule(goals);
    rule.setDelegate(this);
    replay();
    rule.setBallNeedEat(ballsLeftToPot(game, {3, 4, 5}, board.getBalls()));
  }

  void replay() {
    rule.reset();
    board.updateBoardInfo(defaultBoard().get());
    board.setPixelPerMeter(1000);
    board.updateBoardState(layout_);
    rule.endTurn(shots_ = 0);
  }

  /// Lets the referee see the ball there during the coming shot.
  void pass(int ball, RealVector place) {
    const RealVector before = board.positionOfBall(ball);
    board.setPosition(ball, place);
    rule.onUpdate(true);
    board.setPosition(ball, before);
  }

  /// Gives the turns that the shot cost.
  int shoot(const ShotEvents& events) {
    const int turnsBefore = host.turns;
    heard.clear();
    rule.beginTurn();
    for (const ActionInTurn& event : events) {
      if (event.ballInHole < 0) {
        rule.onBallCollision(event.ballA, event.ballB);
      } else {
        rule.onBallInHole(event.ballInHole, event.hole);
        board.setInHole(event.ballInHole);
      }
    }
    rule.endTurn(++shots_);
    return turnsBefore - host.turns;
  }

  RecordingHost host;
  BoardModel board{&host};
  GameRule& rule = *board.getGameRule();
  std::vector<std::string> heard;  // by the delegate, since the last shot began

 private:
  void onResult(int index, bool /*met*/) override { heard.push_back("goal " + std::to_string(index)); }
  void onError(bool outOfTurns, bool foul, ErrorLevel /*level*/) override {
    heard.push_back(std::string(foul ? "foul" : "clean") + (outOfTurns ? ", out of turns" : ""));
  }
  void onEndGame(bool win) override { heard.emplace_back(win ? "won" : "lost"); }
  void rollbackToGame(const RollBackInfo* info, bool automatic) override {
    heard.emplace_back(!info ? "nothing to take back" : automatic ? "taken back" : "taken back on request");
    if (info) board.updateBoardState(info->getBoardState());
  }
  void showfocusStar(bool /*show*/) override { heard.emplace_back("star marker"); }
  void showFocusArea(bool /*show*/) override { heard.emplace_back("area marker"); }
  void showVideo(TypeWatchVideo /*type*/) override { heard.emplace_back("video"); }

  BoardStateCode layout_;
  int shots_ = 0;
};

}  // namespace kavo
