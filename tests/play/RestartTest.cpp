// The game as a player finds it again: after a restart, and after a while in the background.
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/ui/controls/Button.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/splash/SplashScreen.h"
#include "support/game/GameStage.h"

namespace kavo {
namespace {

using support::GameStage;

/// From the splash screen to the level map, by the play button.
void playFromSplash(GameStage& game) {
  ASSERT_TRUE(game.runUntilShown<SplashScreen>());
  ASSERT_TRUE(game.stage().runUntil([&] {
    const SplashScreen* splash = game.shown<SplashScreen>();
    return splash && splash->getPlayButton() && splash->getPlayButton()->isVisibleInTree();
  }));
  game.stage().run(1);
  game.stage().tap(*game.shown<SplashScreen>()->getPlayButton());
  ASSERT_TRUE(
      game.stage().runUntil([&] { return game.settle() && game.shown<MapScreen>() && !game.isChanging(); }));
}

TEST(Restart, GoldThatAVideoPaidIsThereAfterARestart) {
  GameStage game;
  ASSERT_TRUE(game.start());
  ASSERT_NO_FATAL_FAILURE(playFromSplash(game));
  const int64_t gold = game.game().getUserInfo()->getGold();

  game.stage().tap(*game.shown<MapScreen>()->getVideoButton());
  ASSERT_TRUE(
      game.stage().runUntil([&] { return game.settle() && game.game().getUserInfo()->getGold() > gold; }));
  const int64_t paid = game.game().getUserInfo()->getGold();

  ASSERT_TRUE(game.restart());
  EXPECT_EQ(game.game().getUserInfo()->getGold(), paid);
  ASSERT_NO_FATAL_FAILURE(playFromSplash(game));
  EXPECT_EQ(game.game().getUserInfo()->getGold(), paid);
}

// A shell may stop the game and start it again in the same process, on another screen and with another
// graphics context: the new run lays out and draws its own screens and popups.
TEST(Restart, NoScreenOrPopupOfTheRunBeforeLivesOn) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  ASSERT_NO_FATAL_FAILURE(playFromSplash(game));
  const engine::Shared<MapScreen> map = game.shown<MapScreen>();
  const engine::Shared<SettingPopup> settings = game.game().settingPopup();
  const engine::Shared<ChargePopup> shop = game.game().chargePopup();
  ASSERT_TRUE(map && settings && shop);

  engine::Director::get().stop();
  game.stage().resize({800, 480});
  ASSERT_TRUE(game.restart());
  EXPECT_EQ(map->useCount(), 1);
  EXPECT_EQ(settings->useCount(), 1);
  EXPECT_EQ(shop->useCount(), 1);
  ASSERT_NO_FATAL_FAILURE(playFromSplash(game));
  EXPECT_EQ(game.shown<MapScreen>()->getGrid()->getViewSize(), engine::visibleSize());
}

TEST(Restart, TheLanguageChosenOfflineStaysChosen) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(game.runUntilShown<SplashScreen>());
  game.stage().run(1);
  const int before = game.game().getLanguageIndex();
  game.stage().tap(*game.shown<SplashScreen>()->getLanguageButton());
  EXPECT_NE(game.game().getLanguageIndex(), before);

  ASSERT_TRUE(game.restart());
  EXPECT_NE(game.game().getLanguageIndex(), before);
  ASSERT_NO_FATAL_FAILURE(playFromSplash(game));
}

TEST(Background, TheMapIsThereAgainAfterAnHourAway) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  ASSERT_NO_FATAL_FAILURE(playFromSplash(game));
  MapScreen* map = game.shown<MapScreen>();

  engine::Director::get().enterBackground();
  game.stage().run(3600);
  engine::Director::get().enterForeground();
  game.stage().run(1);
  EXPECT_EQ(game.shown<MapScreen>(), map);
  EXPECT_FALSE(map->isBackgroundMode());
  EXPECT_EQ(game.game().getUserInfo()->getHeart(), game.game().getGameInfo()->getMaxHeart());
}

}  // namespace
}  // namespace kavo
