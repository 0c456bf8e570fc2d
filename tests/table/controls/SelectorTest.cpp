// The spin and elevation popup under a finger: the elevation that a touch on the dial gives, the point struck
// that a touch on the ball's face gives, the swap of the pads and the closing as the finger lifts.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "framework/core/Scale.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/PopupManager.h"
#include "table/TableStage.h"
#include "table/controls/AngleSelector.h"
#include "table/controls/CenterSelector.h"
#include "table/controls/Selector.h"
#include "table/level/LevelTable.h"

namespace kavo {
namespace {

using engine::Vec2;

class SelectorTest : public testing::Test {
 protected:
  ~SelectorTest() override { tarvo::PopupManager::getInstanse()->clearPopup(); }

  /// Opens the popup with that pad large, once it has come to rest.
  void open(iSelector& pad) {
    if (!popup->parent()) {
      popup->show();
      ASSERT_TRUE(stage.runUntil([&] { return !popup->getCenterArea()->hasActions(); }, 1));
    }
    if (popup->getCenterArea() != &pad) {
      stage.tap(pad);
      ASSERT_TRUE(stage.runUntil([&] { return popup->getCenterArea() == &pad && !pad.hasActions(); }, 1));
    }
  }
  /// The finger goes down at `down` and moves to `moved`, points of the large pad, and lifts at `up`, a point
  /// on the screen; then the popup has time to close.
  void touch(const iSelector& pad, Vec2 down, Vec2 moved, Vec2 up) {
    stage.touchDown(pad.worldPoint(down));
    stage.step();
    stage.touchMove(pad.worldPoint(moved));
    stage.step();
    stage.touchUp(up);
    stage.run(0.5);
  }
  void touch(const iSelector& pad, Vec2 down, Vec2 moved) { touch(pad, down, moved, pad.worldPoint(moved)); }

  /// From the dial's pivot, at that angle, anticlockwise from the right.
  static Vec2 onTheDial(float degrees, float layoutLength = 300) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return AngleSelector::getPivot() +
           Vec2{std::cos(radians), std::sin(radians)} * tarvo::fScale(layoutLength);
  }

  TableStage stage{{854, 480}};  // with layout lengths scaled
  engine::Shared<Selector> popup = Selector::create();
  AngleSelector& dial = *popup->getElevationPad();
  CenterSelector& face = *popup->getSpinPad();
};

TEST_F(SelectorTest, TheCueRisesToTheFingerOnTheDialAndStaysWhereTheLastMoveLeftIt) {
  struct Case {
    Vec2 moved;  // in the pad
    float elevation;
  };
  const Vec2 pivot = AngleSelector::getPivot();
  const float step = tarvo::fScale(40);
  const Case cases[] = {
      {onTheDial(0), 0},
      {onTheDial(12.5f), 12.5f},
      {onTheDial(45), 45},
      {onTheDial(80, 150), 80},
      // Straight above the pivot, or anywhere left of it, the cue stands upright; below it, it lies flat.
      {pivot + Vec2{0, step}, 90},
      {pivot + Vec2{-step / 2, step}, 90},
      {pivot + Vec2{-step / 2, -step / 2}, 90},
      {pivot + Vec2{4 * step, -step / 2}, 0},
  };
  for (const auto& [moved, elevation] : cases) {
    SCOPED_TRACE(testing::Message() << "at " << moved.x << ", " << moved.y);
    ASSERT_NO_FATAL_FAILURE(open(dial));
    // A finger put down elsewhere on the dial, moved there, and lifted far away.
    touch(dial, onTheDial(60), moved, {1, 1});
    EXPECT_NEAR(popup->getValue(), elevation, 1e-3);
    EXPECT_FALSE(popup->parent());
  }
}

TEST_F(SelectorTest, TheMarkFollowsTheFingerOnTheFaceAndStopsAtItsRim) {
  struct Case {
    Vec2 moved;  // from the face's middle, in reaches of the mark
    Vec2 center;
  };
  const float diagonal = std::numbers::sqrt2_v<float> / 2;
  const Case cases[] = {
      {{0.5f, 0}, {0.5f, 0}},
      {{-0.2f, 0.6f}, {-0.2f, 0.6f}},
      {{0, -0.99f}, {0, -0.99f}},
      // Beyond the rim, in whatever direction, the mark stays on it.
      {{1.6f, 0}, {1, 0}},
      {{0, -4}, {0, -1}},
      {{3, 3}, {diagonal, diagonal}},
      {{-0.9f, -0.9f}, {-diagonal, -diagonal}},
  };
  const Vec2 middle = face.getContentSize().center();
  for (const auto& [moved, center] : cases) {
    SCOPED_TRACE(testing::Message() << "at " << moved.x << ", " << moved.y);
    ASSERT_NO_FATAL_FAILURE(open(face));
    touch(face, middle, middle + moved * face.reach());
    EXPECT_NEAR(popup->getCenter().x, center.x, 1e-3);
    EXPECT_NEAR(popup->getCenter().y, center.y, 1e-3);
    EXPECT_FALSE(popup->parent());
  }

  // A new turn starts with no spin and the usual elevation.
  popup->reset();
  EXPECT_EQ(popup->getCenter(), Vec2{});
  EXPECT_EQ(popup->getValue(), AngleSelector::kStartAngle);
}

TEST_F(SelectorTest, ATapOnTheSmallPadSwapsThePadsAndKeepsThePopupOpen) {
  ASSERT_NO_FATAL_FAILURE(open(face));
  const engine::Size screen = engine::visibleSize();
  for (iSelector* large : std::initializer_list<iSelector*>{&dial, &face}) {
    iSelector* small = large == &dial ? static_cast<iSelector*>(&face) : &dial;
    ASSERT_NO_FATAL_FAILURE(open(*large));
    EXPECT_TRUE(popup->parent());
    EXPECT_EQ(large->scale().x, 1);
    EXPECT_NEAR(large->worldBox().center().x, screen.width / 2, 1);
    EXPECT_EQ(small->scale().x, 0.4f);
    // The small pad stands at the side, the face on the left and the dial on the right.
    EXPECT_EQ(small->worldBox().center().x < screen.width / 2, small == &face);
  }
  // Neither value changed on the way.
  EXPECT_EQ(popup->getCenter(), Vec2{});
  EXPECT_EQ(popup->getValue(), AngleSelector::kStartAngle);
}

class SelectorOnATable : public LevelTable {};

// The face grows from a dot when the popup opens; a finger that lands on it meanwhile sets the spin there.
TEST_F(SelectorOnATable, AFingerOnTheFaceWhileItGrowsSetsTheSpin) {
  OfflineScreen& table = open(kTwoBalls);
  const Selector& popup = *table.getSelector();
  const CenterSelector& face = *popup.getSpinPad();
  tap(*table.getSpinButton());
  stage.run(0.08);
  ASSERT_TRUE(popup.parent());
  ASSERT_TRUE(face.hasActions());

  const engine::Vec2 half{0.5f, 0};
  stage.touchDown(face.worldPoint(face.getContentSize().center() + half * face.reach()));
  stage.step();
  EXPECT_NEAR(popup.getCenter().x, half.x, 0.02f);
  EXPECT_NEAR(popup.getCenter().y, 0, 0.02f);
}

}  // namespace
}  // namespace kavo
