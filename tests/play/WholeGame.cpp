/*
 * Drives the game by touches on the screen, each step built on smaller ones: win opens a level,
 * open taps it, and tapLevel first swipes the map to its season. Between touches the steps run the
 * stage's clock until the expected screen or popup is there, then settle what is still under way.
 * SetUp leaves the game on the map, which is where showSeason and the steps built on it have to
 * begin. A failed assertion leaves only its own function, so a caller that must not go on wraps
 * the step in ASSERT_NO_FATAL_FAILURE.
 */
#include "play/WholeGame.h"

#include <fstream>
#include <sstream>

#include "engine/scene/View.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/ToastMessage.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/UserInfo.h"
#include "support/paths/Paths.h"

namespace kavo {
namespace {

// The seasons are read once, at the first call, and kept for the whole process. Files are taken by
// number from 1 until one cannot be opened, so a gap in the numbers ends the list. Levels follow
// each other across seasons, which lets shipped find level n at index n - 1.
const std::vector<levels::Level>& shippedLevelList() {
  static const std::vector<levels::Level> levels = [] {
    std::vector<levels::Level> all;
    for (int season = 1;; ++season) {
      std::ifstream in(support::sourcePath("assets/levels/season" + std::to_string(season) + ".json"));
      if (!in) return all;
      std::stringstream text;
      text << in.rdbuf();
      for (levels::Level& level : levels::readSeason(text.str()).levels) all.push_back(std::move(level));
    }
  }();
  return levels;
}

int seasonOf(int level) { return ManagerSeasion::getNumberSeasionByLevel(level); }

}  // namespace

// The stage is a reference into game and the finger is made from it, so game has to stay declared
// before both: members are built in the order of their declaration.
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

// Levels count from 1; level 0 or one past the last throws std::out_of_range from at.
const levels::Level& WholeGame::shipped(int level) { return shippedLevelList().at(level - 1); }

int WholeGame::shippedLevels() { return static_cast<int>(shippedLevelList().size()); }

// Edges count as inside: a node that exactly fills the screen is in view.
bool WholeGame::isInView(const engine::Node& node) {
  const engine::Rect box = node.worldBox();
  const engine::Size screen = engine::visibleSize();
  return box.left() >= 0 && box.bottom() >= 0 && box.right() <= screen.width && box.top() <= screen.height;
}

// A toast that still exists but is no longer showing counts as none, so an old message is not
// taken for a new one.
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
  // The map alone is not enough: the change of screens must be over too, before a step touches the
  // map.
  ASSERT_TRUE(stage.runUntil([&] { return game.settle() && game.shown<MapScreen>() && !game.isChanging(); }));
  // The map glides to the season of the player's level.
  ASSERT_TRUE(stage.runUntil([&] { return !game.shown<MapScreen>()->getGrid()->isDecelerating(); }, 5));
}

void WholeGame::showSeason(int season) {
  MapScreen* map = game.shown<MapScreen>();
  ASSERT_NE(map, nullptr);
  const engine::Size screen = engine::visibleSize();
  // The limit turns a page that never arrives into a failure instead of an endless loop: with 4
  // seasons it gives up after 12 swipes.
  for (int swipe = 0; swipe < 3 * ManagerSeasion::getInstance()->getCountSeasion(); ++swipe) {
    const MapItem* page = map->pageOfSeason(season);
    if (page && isInView(*page->getLevelArea())) return;
    // The page's middle to the screen's, or, with the page out of view, a good way towards it; the finger
    // stops before it lifts, so that the list does not run on.
    const float most = screen.width * 0.4f;
    // On a screen 800 wide a swipe is at most 320. A page centred at 500 needs -100, and one at
    // 1000 is pulled by -320 and looked at again. Without a page only the direction is known:
    // season 3 is row 2, so with row 0 first in view the finger goes left.
    const float shift =
        page ? std::clamp(screen.center().x - page->getLevelArea()->worldBox().center().x, -most, most)
             : (map->getGrid()->firstVisibleRow() < season - 1 ? -most : most);
    // The stroke lies evenly about the middle, so even the longest stays between 0.3 and 0.7 of
    // the width.
    const engine::Vec2 from = screen.center() - engine::Vec2{shift / 2, 0};
    const engine::Vec2 to = from + engine::Vec2{shift, 0};
    stage.touchDown(from);
    stage.step();
    for (int move = 1; move <= 20; ++move) {
      stage.touchMove(from + (to - from) * (static_cast<float>(move) / 20));
      stage.step();
    }
    stage.run(0.3);
    stage.touchUp(to);
    ASSERT_TRUE(stage.runUntil([map] { return !map->getGrid()->isDecelerating(); }, 5));
  }
  FAIL() << "the page of season " << season << " does not come into view";
}

void WholeGame::tapLevel(int level) {
  ASSERT_NO_FATAL_FAILURE(showSeason(seasonOf(level)));
  const MapItem* page = game.shown<MapScreen>()->pageOfSeason(seasonOf(level));
  // Places on a page start again at 0 with each season: if a page held 20 levels, level 21 would
  // be item 0. The page needs no check, as showSeason succeeds only once it has found it.
  const LevelItem* item = page->getLevelItem((level - 1) % MapItem::kLevelsPerPage);
  ASSERT_NE(item, nullptr);
  stage.run(0.2);  // a player's eye finds the ball before the finger does
  tap(*item->getButton());
}

void WholeGame::open(int level) {
  ASSERT_NO_FATAL_FAILURE(tapLevel(level));
  // A level that does not open, as when no heart is left, fails here.
  ASSERT_TRUE(game.runUntilShown<OfflineScreen>(5));
  ASSERT_NO_FATAL_FAILURE(settle());
}

// A kick holds hundredths: a power of 50 strikes with 0.5. The strike comes last, since it sends
// the ball off with the cue and aim set before.
void WholeGame::shoot(const Kick& kick) {
  finger.setCue(table(), kick);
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
  // The ball rolls on the page of the level that comes next.
  const MapItem* page = game.shown<MapScreen>()->pageOfSeason(seasonOf(manager().getCurrentLevel()));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(stage.runUntil([page] { return !page->isMoving(); }, 5));
  ASSERT_TRUE(stage.runUntil([this] { return !game.shown<MapScreen>()->getGrid()->isDecelerating(); }, 5));
  ASSERT_NO_FATAL_FAILURE(settle());
}

}  // namespace kavo
