// The power bar pulled by a finger, upright and lying: the power of a pull, the shot's power at the release,
// and the spring back to none.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/scene/Director.h"
#include "table/TableStage.h"
#include "table/controls/ForceControl.h"

namespace kavo {
namespace {

using engine::Vec2;

/// A full bar empties in this time once let go.
constexpr double kSpringSeconds = 0.1;

class PowerBarTest : public testing::Test, public ForceControlDelegate {
 protected:
  bool allowTouchForce() override { return allowed; }

  /// A bar in that layout, in the middle of the screen, which notes the power at each drag and each release.
  ForceControl& addBar(LayoutType layout) {
    const auto made = ForceControl::create();
    made->setLayoutType(layout);
    made->setLeftPos(engine::visibleSize().center());
    made->setBottomPos(engine::visibleSize().center());
    made->setNeedLayout();
    made->setDelegate(this);
    for (tarvo::TouchType drag :
         {tarvo::TouchType::DragEnter, tarvo::TouchType::DragInside, tarvo::TouchType::DragOutside}) {
      made->addAction([this](tarvo::ViewControl* bar, tarvo::TouchType) { drags.push_back(percentOf(bar)); },
                      drag);
    }
    for (tarvo::TouchType up : {tarvo::TouchType::UpInside, tarvo::TouchType::UpOutside}) {
      made->addAction([this](tarvo::ViewControl* bar, tarvo::TouchType) { shots.push_back(percentOf(bar)); },
                      up);
    }
    return *stage.add(made);
  }
  static float percentOf(tarvo::ViewControl* bar) { return static_cast<ForceControl*>(bar)->getPercent(); }

  /// Where a pull starts: the end of the bar that the finger draws away from.
  static Vec2 startOf(const ForceControl& bar) {
    const engine::Rect box = bar.worldBox();
    return bar.getLayoutType() == LayoutType::Left ? Vec2{box.center().x, box.top() - 2}
                                                   : Vec2{box.right() - 2, box.center().y};
  }
  /// A pull of `share` of the bar's length: down the upright bar, leftwards along the lying one.
  static Vec2 pulledBy(const ForceControl& bar, float share) {
    return bar.getLayoutType() == LayoutType::Left ? Vec2{0, -share * bar.height()}
                                                   : Vec2{-share * bar.width(), 0};
  }
  /// Puts the finger down at the start and moves it that far in a few moves, without lifting it.
  void pull(const ForceControl& bar, float share) {
    stage.touchDown(startOf(bar));
    stage.step();
    for (int move = 1; move <= 4; ++move) {
      stage.touchMove(startOf(bar) + pulledBy(bar, share * static_cast<float>(move) / 4));
      stage.step();
    }
  }

  TableStage stage;
  bool allowed = true;
  std::vector<float> drags;
  std::vector<float> shots;
};

TEST_F(PowerBarTest, APullGivesItsShareOfTheBarAndTheReleaseShootsWithIt) {
  struct Pull {
    float share;  // of the bar's length
    float power;
  };
  // Back past the start is no power, and past the far end no more than all of it.
  const Pull pulls[] = {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {-0.3f, 0}, {1.4f, 1}};
  for (LayoutType layout : {LayoutType::Left, LayoutType::Bottom}) {
    ForceControl& bar = addBar(layout);
    for (const auto& [share, power] : pulls) {
      SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << ", pull " << share);
      pull(bar, share);
      ASSERT_FALSE(drags.empty());
      EXPECT_NEAR(drags.back(), power, 1e-5);
      stage.touchUp(startOf(bar) + pulledBy(bar, share));
      stage.step();
      EXPECT_THAT(shots, testing::ElementsAre(testing::FloatNear(power, 1e-5)));
      stage.run(2 * kSpringSeconds);
      EXPECT_EQ(bar.getPercent(), 0);
      drags.clear();
      shots.clear();
    }
    bar.removeFromParent();
  }
}

TEST_F(PowerBarTest, TheShotTakesThePowerOfTheLastMoveAndTheBarSpringsBackFromWhereTheFingerLifts) {
  ForceControl& bar = addBar(LayoutType::Left);
  pull(bar, 0.5f);
  // The finger slips further as it lifts.
  stage.touchUp(startOf(bar) + pulledBy(bar, 0.8f));
  EXPECT_THAT(shots, testing::ElementsAre(testing::FloatNear(0.5f, 1e-5)));
  EXPECT_NEAR(bar.getPercent(), 0.8f, 1e-5);

  // From there down to nothing, evenly, in the spring's time, whatever power it starts from.
  const double frame = engine::Director::get().frameInterval();
  const auto frames = static_cast<int>(std::lround(kSpringSeconds / frame));
  const int half = frames / 2;
  stage.step(half);
  EXPECT_NEAR(bar.getPercent(), 0.8f * (1 - half * frame / kSpringSeconds), 1e-4);
  stage.step(frames - frames / 2);
  EXPECT_EQ(bar.getPercent(), 0);
  EXPECT_FALSE(bar.isUpdating());
}

TEST_F(PowerBarTest, ACancelledPullShootsNothingAndSpringsBack) {
  ForceControl& bar = addBar(LayoutType::Bottom);
  pull(bar, 0.6f);
  stage.touchCancel(startOf(bar) + pulledBy(bar, 0.6f));
  stage.step();
  EXPECT_THAT(shots, testing::IsEmpty());
  // Whoever draws the pull hears that it is over.
  EXPECT_EQ(drags.back(), 0);
  stage.run(kSpringSeconds);
  EXPECT_EQ(bar.getPercent(), 0);
}

TEST_F(PowerBarTest, TakesNoTouchThatTheTableRefusesOrThatMissesTheBar) {
  ForceControl& bar = addBar(LayoutType::Left);
  allowed = false;
  pull(bar, 0.5f);
  stage.touchUp(startOf(bar) + pulledBy(bar, 0.5f));
  stage.step();

  allowed = true;
  const Vec2 beside = startOf(bar) + Vec2{bar.width(), 0};
  stage.drag(beside, beside + pulledBy(bar, 0.5f), 4);
  EXPECT_THAT(drags, testing::IsEmpty());
  EXPECT_THAT(shots, testing::IsEmpty());
  EXPECT_EQ(bar.getPercent(), 0);
}

}  // namespace
}  // namespace kavo
