// The fine-aim rulers dragged by a finger: the turn that a drag gives, and the other ruler getting out of the
// way; and on a level's table, the cue turning by it.
#include <gmock/gmock.h>

#include <numeric>
#include <utility>
#include <vector>

#include "framework/core/Scale.h"
#include "table/TableStage.h"
#include "table/controls/MicroControl.h"
#include "table/level/LevelTable.h"

namespace kavo {
namespace {

using engine::Vec2;

/// Layout points of drag that turn the cue by one degree.
constexpr float kDragPerDegree = 100;

/// Drags the ruler up (or down, when negative) by that many points in a few moves, and lifts the finger.
void dragRuler(support::Stage& stage, const MicroControl& ruler, float points) {
  const Vec2 from = ruler.worldBox().center() - Vec2{0, points / 2};
  stage.drag(from, from + Vec2{0, points}, 5);
}

class RulerTest : public testing::Test {
 protected:
  RulerTest() {
    // Beside a table in the middle of the screen, as the table view has them.
    table->setContentSize({engine::visibleSize().width / 2, engine::visibleSize().height});
    table->setPosition({engine::visibleSize().width / 4, 0});
    stage.add(table);
    for (const auto& ruler : rulers) {
      table->addChild(ruler);
      ruler->setY(table->height() / 2);
      ruler->setCallback([this, side = ruler.get()](MicroControl* sender, float degrees) {
        EXPECT_EQ(sender, side);
        turns.push_back(degrees);
      });
      ruler->show();
    }
    left().setFriend(&right());
    right().setFriend(&left());
    stage.run(0.5);
  }

  MicroControl& left() const { return *rulers[0]; }
  MicroControl& right() const { return *rulers[1]; }
  /// The degrees reported since the last call.
  float turned() {
    const std::vector<float> steps = std::exchange(turns, {});
    return std::reduce(steps.begin(), steps.end(), 0.f);
  }
  static bool isOnScreen(const MicroControl& ruler) {
    const engine::Rect box = ruler.worldBox();
    return box.right() > 0 && box.left() < engine::visibleSize().width;
  }

  TableStage stage{{854, 480}};  // with layout lengths scaled
  engine::Shared<engine::Node> table = engine::Node::create();
  const engine::Shared<MicroControl> rulers[2] = {MicroControl::create(MicroControlType::Left),
                                                  MicroControl::create(MicroControlType::Right)};
  std::vector<float> turns;
};

TEST_F(RulerTest, ADragTurnsByOneDegreeAHundredLayoutPoints) {
  struct Drag {
    float points;  // layout points, up
    float degrees;
  };
  const Drag drags[] = {{50, 0.5f}, {-50, -0.5f}, {230, 2.3f}, {-7, -0.07f}};
  for (const MicroControl* ruler : {&left(), &right()}) {
    for (const auto& [points, degrees] : drags) {
      SCOPED_TRACE(testing::Message() << (ruler == &left() ? "left, " : "right, ") << points);
      dragRuler(stage, *ruler, tarvo::fScale(points));
      EXPECT_NEAR(turned(), degrees, 1e-4);
    }
  }
  EXPECT_EQ(left().getPixelPerDegree(), tarvo::fScale(kDragPerDegree));
}

TEST_F(RulerTest, TheOtherRulerLeavesTheScreenWhileOneIsHeldUnlessItsOwnerKeepsItAway) {
  const Vec2 held = left().worldBox().center();
  stage.touchDown(held);
  stage.run(0.3);
  EXPECT_FALSE(isOnScreen(right()));
  EXPECT_TRUE(isOnScreen(left()));
  stage.touchUp(held);
  stage.run(0.3);
  EXPECT_TRUE(isOnScreen(right()));

  left().forceHide(true);
  stage.run(0.3);
  EXPECT_FALSE(isOnScreen(left()));
  dragRuler(stage, right(), tarvo::fScale(50));
  stage.run(0.3);
  EXPECT_FALSE(isOnScreen(left()));
  left().forceHide(false);
  stage.run(0.3);
  EXPECT_TRUE(isOnScreen(left()));
}

class RulerOnTheTable : public LevelTable {};

TEST_F(RulerOnTheTable, TurnsTheCueByTheDragOnEitherSide) {
  const OfflineScreen& table = open(kTwoBalls);
  const BoardView& view = *table.getBoardView();
  aimAt(10);
  for (const MicroControl* ruler : {view.getLeftRuler(), view.getRightRuler()}) {
    const float before = view.getCueRotation();
    dragRuler(stage, *ruler, tarvo::fScale(-150));
    settle();
    EXPECT_NEAR(view.getCueRotation(), before - 1.5f, 1e-3);
  }
}

}  // namespace
}  // namespace kavo
