// One goal of a level, worth a star: its type, its parameters and its wording.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "framework/core/ZrObject.h"

namespace kavo {

/// With its parameters. A ball of 0 is any ball to pot; pockets count from 1. Other values are never met.
enum class RuleType {
  None = 0,
  PotIntoPocket = 2,       // ball, pocket (0: any)
  PotPastStar = 3,         // ball, "x y" of the star point in metres
  CueCushionCount = 4,     // count, over all clean shots
  PotAfterCueCushion = 5,  // the cue ball meets a cushion before the ball falls
  PotAndStopInArea = 6,    // "x y side" (metres, metres, layout pixels), ball, side of the marker
  WinTheRack = 7,          // clear the table; in nine-ball, pot the 9 after a legal first contact
  PotAvoidingBalls = 8,    // ball, "a b ..." that the cue ball must not touch
  PotUntouchedCount = 10,  // count of balls potted without the cue ball touching them, over all clean shots
  PotOffCushion = 11,      // the ball meets a cushion before it falls
  PotTwoAtOnce = 12,       // in one shot
  PocketCount = 14,        // count, pocket; over all clean shots
};

class RuleModel : public engine::RefCounted {
 public:
  /// From a goal record: {"ruleId": type, "params": [...]}.
  explicit RuleModel(const tarvo::ZrObject* record);
  static engine::Shared<RuleModel> create(const tarvo::ZrObject* record) {
    return engine::make<RuleModel>(record);
  }

  /// The goal in the player's language; empty for a type that has no wording.
  std::string getString() const;

  // A missing parameter reads as 0 or as empty.
  size_t paramCount() const;
  int intParam(size_t index) const;
  std::string textParam(size_t index) const;
  /// The numbers in a parameter's text, which spaces, commas or semicolons keep apart.
  std::vector<double> numbersParam(size_t index) const;

  /// The parameters; null when the record has none.
  tarvo::ZrObject* getValue() const { return value_.get(); }
  void setValue(engine::Shared<tarvo::ZrObject> value) { value_ = std::move(value); }
  RuleType getId() const { return id_; }
  void setId(RuleType id) { id_ = id; }
  int getStar() const { return star_; }
  void setStar(int star) { star_ = star; }
  const std::string& getGameId() const { return gameId_; }
  void setGameId(std::string gameId) { gameId_ = std::move(gameId); }

 private:
  engine::Shared<tarvo::ZrObject> value_;
  RuleType id_ = RuleType::None;
  int star_ = 0;
  std::string gameId_;  // of its level
};

}  // namespace kavo
