// What time does to a play: hearts that run out and come back, and a while in the background.
#include <gmock/gmock.h>

#include "play/WholeGame.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/NotifyPopup.h"
#include "services/records/GameInfo.h"
#include "services/records/ObjectLevel.h"
#include "services/records/UserInfo.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class Time : public WholeGame {
 protected:
  int maxHearts() const { return manager().getGameInfo()->getMaxHeart(); }
  int cooldown() const { return manager().getGameInfo()->getCooldown(); }
};

TEST_P(Time, HeartsSpentComeBackOneACooldown) {
  // Each play takes a heart at its first release of the power bar, struck or not, and the back key leaves.
  for (int play = 0; play < maxHearts(); ++play) {
    ASSERT_NO_FATAL_FAILURE(open(1));
    finger.strike(table(), 0);
    stage.pressKey(engine::Key::Back);
    ASSERT_NO_FATAL_FAILURE(settle());
    NotifyPopup* leave = shownPopup<NotifyPopup>();
    ASSERT_NE(leave, nullptr);
    tap(*leave->getLeftButton());
    ASSERT_TRUE(game.runUntilShown<MapScreen>(5));
  }
  ASSERT_EQ(player().getHeart(), 0);
  MapScreen* map = game.shown<MapScreen>();
  EXPECT_EQ(map->getHeartsLabel()->string(), "0");

  // Without a heart a level offers the hearts shop instead, and closing it leaves the player on the map.
  ASSERT_NO_FATAL_FAILURE(tapLevel(1));
  EXPECT_EQ(toast(), "text_outoff_heart");
  ASSERT_NO_FATAL_FAILURE(settle());
  ChargePopup* shop = shownPopup<ChargePopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getTypeChange(), TypeCharge::Lives);
  tap(*shop->getCloseButton());
  ASSERT_NO_FATAL_FAILURE(settle());
  EXPECT_EQ(shownPopup<ChargePopup>(), nullptr);
  ASSERT_TRUE(game.runUntilShown<MapScreen>(5));
  map = game.shown<MapScreen>();

  // The first heart comes a cooldown after the first was spent, and each one after it a cooldown later.
  ASSERT_TRUE(stage.runUntil([this] { return player().getHeart() == 1; }, cooldown()));
  stage.step();
  EXPECT_EQ(map->getHeartsLabel()->string(), "1");
  EXPECT_NE(map->getTimerLabel()->string(), "Full");
  stage.run(cooldown() - 1);
  EXPECT_EQ(player().getHeart(), 1);
  stage.run(1.5);
  EXPECT_EQ(player().getHeart(), 2);

  ASSERT_NO_FATAL_FAILURE(open(1));
  finger.strike(table(), 0);
  EXPECT_EQ(player().getHeart(), 1);
}

TEST_P(Time, AShotLeftInTheBackgroundGoesOnWhereItWas) {
  ASSERT_NO_FATAL_FAILURE(open(1));
  const Kick win = shipped(1).solution.at(0).kick;
  finger.aimAt(table(), static_cast<float>(win.rotation) / 100);
  finger.pull(table(), static_cast<float>(win.power) / 100);
  stage.step(10);
  ASSERT_TRUE(table().isSimulating());

  const BoardStateCode rolling = table().getModel().boardState();
  engine::Director::get().enterBackground();
  stage.run(600);
  EXPECT_TRUE(table().isBackgroundMode());
  EXPECT_EQ(table().getModel().boardState(), rolling);
  engine::Director::get().enterForeground();

  ASSERT_TRUE(stage.runUntil([this] { return !table().isSimulating(); }, 30));
  ASSERT_NO_FATAL_FAILURE(settle());
  EXPECT_FALSE(table().isBackgroundMode());
  EXPECT_TRUE(table().isEnded());
  EXPECT_THAT(manager().getLevelRecord()->getStar(), ElementsAre(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Modes, Time, testing::ValuesIn(kModes));

}  // namespace
}  // namespace kavo
