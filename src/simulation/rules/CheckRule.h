// Follows one goal through a play of a level: tests each clean shot against it and keeps its running count.
#pragma once

#include <map>
#include <string>

#include "simulation/rules/ActionInTurn.h"
#include "simulation/rules/RuleModel.h"

namespace kavo {

/// What a goal check asks about the table.
class CheckRuleDelegate {
 public:
  virtual void onResult(RuleModel* goal, bool met) = 0;
  virtual RealVector getPositionBall(int ball) const = 0;
  virtual bool isBallInBoard(int ball) const = 0;
  /// Whether a ball to pot is left.
  virtual bool isExistBallInBoard() const = 0;
  /// Whether the level asks for this ball to be potted.
  virtual bool isBallNeedEat(int ball) const = 0;
  /// The lowest ball when the shot began.
  virtual int getBallMinInBoard() const { return -1; }
  virtual int getBallNeedEat(int /*index*/) const { return -1; }
  virtual int getCountBallNeedEat() const { return 0; }
  virtual std::string getGameId() const { return {}; }
  virtual double getPixelPerMeter() const = 0;

 protected:
  ~CheckRuleDelegate() = default;
};

class CheckRule {
 public:
  /// A check of no goal, which can hold another's progress (`updateInfo`).
  CheckRule() = default;
  /// Both outlive the check.
  CheckRule(RuleModel* rule, CheckRuleDelegate* delegate);

  /// Chooses the balls to watch for passing the star point.
  void setBallPassCoordinate();
  /// Forgets all progress.
  void reset();
  /// Notes the watched balls that are at the star point now.
  void update();
  /// Tests one shot, and tells the delegate when it meets the goal. A goal is met only once.
  void check(const ShotEvents& events, int shotCount);
  /// Whether that ball, or for 0 any watched ball, has passed the star point.
  bool isBallPassCoordinate(int ball) const;
  /// Takes over the other's progress.
  void updateInfo(const CheckRule& from);

  RuleModel* getRule() const { return rule_; }
  void setRule(RuleModel* rule);
  RuleType getRuleId() const { return ruleId_; }
  void setRuleId(RuleType id) { ruleId_ = id; }
  CheckRuleDelegate* getDelegate() const { return delegate_; }
  void setDelegate(CheckRuleDelegate* delegate) { delegate_ = delegate; }
  int getCountCueSucess() const { return countCueSucess_; }
  void setCountCueSucess(int count) { countCueSucess_ = count; }
  int getTurnCurent() const { return turnCurent_; }
  void setTurnCurent(int shot) { turnCurent_ = shot; }
  bool getIsSuccess() const { return isSuccess_; }
  void setIsSuccess(bool met) { isSuccess_ = met; }

 private:
  /// The star point or the target area.
  struct Square {
    float x = 0;  // m
    float y = 0;
    float halfSide = 0;  // layout pixels
  };

  bool isMetBy(const ShotEvents& events);
  bool pots(const ActionInTurn& event, int wantedBall = 0) const;
  bool isInSquare(int ball) const;
  bool touchesForbiddenBall(const ShotEvents& events) const;
  bool potsAfterCueCushion(const ShotEvents& events) const;
  bool potsOffCushion(const ShotEvents& events) const;
  bool winsTheRack(const ShotEvents& events) const;
  bool countUp(ptrdiff_t more);
  void forgetPasses();

  RuleModel* rule_ = nullptr;
  RuleType ruleId_ = RuleType::None;
  CheckRuleDelegate* delegate_ = nullptr;
  Square square_;

  std::map<int, bool> passedStar_;  // by watched ball
  int countCueSucess_ = 0;          // towards a goal that counts over several shots
  int turnCurent_ = -1;             // the last shot that did not meet the goal
  bool isSuccess_ = false;
};

}  // namespace kavo
