/*
 * Runs one result line on a stage and checks when its star turns gold, with the text leaving white
 * by the same check.
 */
#include "screens/popups/LineGameResult.h"

#include "PopupFixture.h"

namespace kavo {
namespace {

class LineGameResultTest : public PopupFixture {
 protected:
  LineGameResultTest() { stage.add(line); }

  bool textIsWhite() const { return line->getTextLabel()->textColor() == engine::color::kWhite; }

  engine::Shared<LineGameResult> line = LineGameResult::create();
};

TEST_F(LineGameResultTest, AMetGoalsStarSpinsInAfterItsDelayAndStaysGold) {
  line->applyData(true, "Pot the 9 ball", 0.7f);
  EXPECT_EQ(line->getTextLabel()->string(), "Pot the 9 ball");
  // The delay is 0.7 s, so the checks fall before the star sets off (0.65 s), while it spins (1.45
  // s) and after it lands (1.55 s).
  stage.run(0.65);
  EXPECT_FALSE(line->isStarGold());
  stage.run(0.8);
  EXPECT_FALSE(line->isStarGold());
  EXPECT_TRUE(textIsWhite());
  stage.run(0.1);
  EXPECT_TRUE(line->isStarGold());
  EXPECT_FALSE(textIsWhite());

  line->applyData(false, "", 0);
  EXPECT_FALSE(line->isStarGold());
  EXPECT_TRUE(textIsWhite());
}

TEST_F(LineGameResultTest, StoppingCallsOffAStarThatIsOnItsWay) {
  line->applyData(true, "Pot the 9 ball", 0.2f);
  // By 0.5 s the 0.2 s delay is over but the spin is not.
  stage.run(0.5);
  line->stopAnimation();
  stage.run(2);
  EXPECT_FALSE(line->isStarGold());
  EXPECT_TRUE(textIsWhite());
}

}  // namespace
}  // namespace kavo
