#include "table/controls/Selector.h"

#include "framework/ui/controls/Button.h"

#include "table/level/LevelTable.h"

namespace kavo {
namespace {

class SelectorTest : public LevelTable {};

// The face grows from a dot when the popup opens; a finger that lands on it meanwhile sets the spin there.
TEST_F(SelectorTest, AFingerOnTheFaceWhileItGrowsSetsTheSpin) {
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
