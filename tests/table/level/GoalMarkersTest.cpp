#include "table/level/GoalMarkers.h"

#include <gtest/gtest.h>

#include "framework/core/Scale.h"
#include "simulation/board/BoardModel.h"
#include "simulation/board/DefaultBoard.h"
#include "simulation/rules/GameRule.h"
#include "table/TableStage.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

using engine::Vec2;

engine::Shared<RuleModel> goal(std::string_view record) {
  return RuleModel::create(tarvo::ZrObject::fromJson(record).get());
}

/// A table as the level screen shows it, at one screen size.
struct MarkedTable {
  explicit MarkedTable(engine::Size pixels) : stage(pixels), view(stage.add(BoardView::create(0.9f))) {
    view->setPosition(engine::visibleSize().center());
    board.updateBoardInfo(defaultBoard().get());
    board.updatePPM(view->width());
  }

  /// Whether a potted ball meets the goal with the cue ball resting at that place in the view.
  bool meets(const engine::Shared<RuleModel>& area, Vec2 cueBallPlace) {
    GameRule& referee = *board.getGameRule();
    referee.setGameID(kFreeGame);
    referee.setListRule({area});
    referee.setBallNeedEat({1, 2});
    referee.reset();
    board.setPosition(kCueBall, board.convert2dTo3d(cueBallPlace - view->getContentSize().center()));
    referee.onBallCollision(kCueBall, 1);
    referee.onBallInHole(1, 3);
    referee.endTurn(1);
    return referee.getStar()[0] == 1;
  }

  TableStage stage;
  BoardView* view;
  BoardModel board;
  GoalMarkers markers{*view};
};

class TargetArea : public testing::TestWithParam<Screen> {};

TEST_P(TargetArea, IsDrawnAsTheSquareThatIsTested) {
  MarkedTable table(GetParam().pixels);
  const auto area = goal(R"({"ruleId": 6, "params": ["0.3 -0.4 100", 0, 100]})");
  table.markers.tickAreaStar({area}, table.board);

  const engine::Node& mark = *table.markers.getTargetArea();
  ASSERT_TRUE(mark.isVisible());
  const engine::Rect drawn = mark.boundingBox();
  const Vec2 middle = drawn.center();
  const float half = drawn.size.width / 2;
  EXPECT_FLOAT_EQ(drawn.size.width, drawn.size.height);
  for (const Vec2 direction : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, -1}}) {
    EXPECT_TRUE(table.meets(area, middle + direction * (half * 0.98f))) << direction.x << "," << direction.y;
    EXPECT_FALSE(table.meets(area, middle + direction * (half * 1.02f))) << direction.x << "," << direction.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TargetArea, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The referee tests the third number of the first parameter; the marker is drawn from the third parameter.
TEST(GoalMarks, TheTargetAreaIsAsWideAsTheGoalsThirdParameter) {
  MarkedTable table({1280, 768});
  const struct {
    const char* goal;
    float side;  // layout units; 0 for no mark
  } cases[] = {
      {R"({"ruleId": 6, "params": ["0.3 -0.4 100", 0, 150]})", 150},
      {R"({"ruleId": 6, "params": ["0.3 -0.4", 1, "120"]})", 120},
      // As a season saved before goals carried the third parameter has it.
      {R"({"ruleId": 6, "params": ["0.3 -0.4 100", 0]})", 100},
      {R"({"ruleId": 6, "params": ["0.3 -0.4", 0]})", 0},
  };
  for (const auto& c : cases) {
    table.markers.tickAreaStar({goal(c.goal)}, table.board);
    const engine::Node* mark = table.markers.getTargetArea();
    if (c.side == 0) {
      EXPECT_TRUE(!mark || !mark->isVisible()) << c.goal;
      continue;
    }
    ASSERT_TRUE(mark) << c.goal;
    EXPECT_TRUE(mark->isVisible()) << c.goal;
    EXPECT_FLOAT_EQ(mark->getContentSize().width, tarvo::fScale(c.side)) << c.goal;
    EXPECT_EQ(mark->position(), table.view->pointOf(table.board, {0.3, -0.4, 0})) << c.goal;
  }
}

TEST(GoalMarks, EachGoalKeepsItsMarkAndAReplayShowsFadedMarksWhole) {
  MarkedTable table({1280, 768});
  const std::vector goals{goal(R"({"ruleId": 3, "params": [1, "0.2 0.5"]})"),
                          goal(R"({"ruleId": 6, "params": ["-0.3 0.4 90", 0, 90]})"),
                          goal(R"({"ruleId": 2, "params": [1, 0]})")};
  table.markers.tickAreaStar(goals, table.board);
  engine::Node& star = *table.markers.getStarPoint();
  engine::Node& area = *table.markers.getTargetArea();
  EXPECT_TRUE(star.isVisible());
  EXPECT_TRUE(area.isVisible());
  EXPECT_EQ(star.position(), table.view->pointOf(table.board, {0.2, 0.5, 0}));

  // Both goals met: the marks fade away.
  table.markers.showfocusStar(false);
  table.markers.showFocusArea(false);
  table.stage.run(0.3);
  EXPECT_FALSE(star.isVisible());
  EXPECT_FALSE(area.isVisible());

  // A rollback brings the star point back without its turning ring.
  table.markers.showfocusStar(true);
  EXPECT_TRUE(star.isVisible());
  EXPECT_EQ(star.opacity(), 255);
  EXPECT_FALSE(star.childByTag(1)->isVisible());

  // A replay shows both whole, the ring turning again.
  table.markers.showfocusStar(false);
  table.stage.run(0.3);
  table.markers.tickAreaStar(goals, table.board);
  for (engine::Node* mark : {&star, &area}) {
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->opacity(), 255);
  }
  EXPECT_TRUE(star.childByTag(1)->isVisible());
  EXPECT_TRUE(star.childByTag(1)->hasActions());

  // A level without such goals hides them.
  table.markers.tickAreaStar({goals[2]}, table.board);
  EXPECT_FALSE(star.isVisible());
  EXPECT_FALSE(area.isVisible());
}

}  // namespace
}  // namespace kavo
