// A play of a level between two shots, as a rollback brings it back.
#pragma once

#include <vector>

#include "engine/core/Shared.h"
#include "simulation/board/BoardStateCode.h"
#include "simulation/board/PlayHost.h"
#include "simulation/rules/CheckRule.h"

namespace kavo {

class RollBackInfo : public engine::RefCounted {
 public:
  const BoardStateCode& getBoardState() const { return boardState_; }
  void setBoardState(BoardStateCode code) { boardState_ = std::move(code); }
  /// Turns left.
  int getCountCue() const { return countCue_; }
  void setCountCue(int turns) { countCue_ = turns; }
  int getNumberCurentCue() const { return numberCurentCue_; }
  void setNumberCurentCue(int turns) { numberCurentCue_ = turns; }
  const Stars& getStar() const { return star_; }
  void setStar(const Stars& stars) { star_ = stars; }
  /// The progress of each goal, in the level's order.
  const std::vector<CheckRule>& getCheckRules() const { return checkRules_; }
  void addCheckRule(const CheckRule& check) { checkRules_.emplace_back().updateInfo(check); }

 private:
  BoardStateCode boardState_;
  int countCue_ = 0;
  int numberCurentCue_ = 0;
  Stars star_{};
  std::vector<CheckRule> checkRules_;
};

}  // namespace kavo
