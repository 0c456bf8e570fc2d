// The marks on the cloth that two kinds of goal need: the star point that a ball must roll over, and the
// square in which the cue ball must stop.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "simulation/rules/RuleModel.h"

namespace kavo {

class BoardModel;
class BoardView;

/// The marks live in the table view and are made on first use.
class GoalMarkers {
 public:
  explicit GoalMarkers(BoardView& view) : view_(view) {}

  /// Places and shows the marks of the level's goals, and hides those that it has no goal for.
  void tickAreaStar(const std::vector<engine::Shared<RuleModel>>& goals, const BoardModel& model);
  /// `point` is in the table view.
  void focusStar(engine::Vec2 point, bool show);
  /// `side` is in points of the table view.
  void focusArea(engine::Vec2 point, float side, bool show);
  /// Shows the star point again, or fades it away.
  void showfocusStar(bool show);
  void showFocusArea(bool show);

  /// Null until first shown.
  engine::Node* getStarPoint() const { return starPoint_.get(); }
  engine::Node* getTargetArea() const { return targetArea_.get(); }

 private:
  void hideAll();

  BoardView& view_;
  engine::Shared<engine::Node> starPoint_;
  engine::Shared<engine::Node> targetArea_;
};

}  // namespace kavo
