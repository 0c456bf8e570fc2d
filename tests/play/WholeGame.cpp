#include "play/WholeGame.h"

#include <fstream>
#include <sstream>

#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/ToastMessage.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/records/UserInfo.h"
#include "support/paths/Paths.h"

namespace kavo {
namespace {

const levels::Season& firstSeason() {
  static const levels::Season season = [] {
    std::ifstream in(support::sourcePath("assets/levels/season1.json"));
    std::stringstream text;
    text << in.rdbuf();
    return levels::readSeason(text.str());
  }();
  return season;
}

}  // namespace

WholeGame::WholeGame() : game({.online = GetParam().online}), stage(game.stage()), finger(stage) {}

void WholeGame::SetUp() {
  ASSERT_TRUE(game.start());
  ASSERT_NO_FATAL_FAILURE(playFromSplash());
}

UserInfo& WholeGame::player() const { return *manager().getUserInfo(); }

OfflineScreen& WholeGame::table() const {
  OfflineScreen* shown = manager().shownTable();
  if (!shown) ADD_FAILURE() << "no table is shown";
  return *shown;
}

const levels::Level& WholeGame::shipped(int level) { return firstSeason().levels.at(level - 1); }

std::string WholeGame::toast() {
  const tarvo::ToastMessage* toast = tarvo::PopupManager::getInstanse()->getToast();
  return toast && toast->isShowing() ? toast->getMessageLabel()->getKeyText() : "";
}

void WholeGame::settle(double seconds) {
  stage.run(seconds);
  ASSERT_TRUE(game.settle());
  // What the answers started, such as a popup's coming and going, takes time on the clock.
  stage.run(0.5);
}

void WholeGame::playFromSplash() {
  ASSERT_TRUE(game.runUntilShown<SplashScreen>());
  ASSERT_TRUE(stage.runUntil([&] {
    const SplashScreen* splash = game.shown<SplashScreen>();
    return splash && splash->getPlayButton() && splash->getPlayButton()->isVisibleInTree();
  }));
  stage.run(1);
  tap(*game.shown<SplashScreen>()->getPlayButton());
  ASSERT_TRUE(stage.runUntil([&] { return game.settle() && game.shown<MapScreen>() && !game.isChanging(); }));
}

void WholeGame::tapLevel(int level) {
  MapScreen* map = game.shown<MapScreen>();
  ASSERT_NE(map, nullptr);
  const MapItem* page = map->pageOfSeason(1);
  ASSERT_NE(page, nullptr);
  const LevelItem* item = page->getLevelItem(level - 1);
  ASSERT_NE(item, nullptr);
  stage.run(0.2);  // a player's eye finds the ball before the finger does
  tap(*item->getButton());
}

void WholeGame::open(int level) {
  ASSERT_NO_FATAL_FAILURE(tapLevel(level));
  ASSERT_TRUE(game.runUntilShown<OfflineScreen>(5));
  ASSERT_NO_FATAL_FAILURE(settle());
}

void WholeGame::shoot(const Kick& kick) {
  finger.aimAt(table(), static_cast<float>(kick.rotation) / 100);
  finger.strike(table(), static_cast<float>(kick.power) / 100);
  settle(1);
}

void WholeGame::playTheWin(int level) {
  for (const levels::Shot& shot : shipped(level).solution) shoot(shot.kick);
}

void WholeGame::miss() { shoot({.power = 50, .rotation = 0}); }

void WholeGame::win(int level) {
  ASSERT_NO_FATAL_FAILURE(open(level));
  playTheWin(level);
  GameResultPopup* result = shownPopup<GameResultPopup>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->isWin());
  tap(*result->getPlayButton());
  ASSERT_TRUE(game.runUntilShown<MapScreen>(5));
  const MapItem* page = game.shown<MapScreen>()->pageOfSeason(1);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(stage.runUntil([page] { return !page->isMoving(); }, 5));
  ASSERT_NO_FATAL_FAILURE(settle());
}

}  // namespace kavo
