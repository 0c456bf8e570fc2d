/*
 * Drives the season map inside a running game: its pages, hearts, gold, level buttons and the ways
 * out of it. Tests change the records or the user directly and then have the map read them again,
 * through refresh(), applyData() or one of its event methods. Level ids run on across seasons, 15
 * to a page, while pages and buttons are looked up by season number and by index within the page.
 * Extra seasons are copied from the first before the map opens.
 */
#include "screens/map/MapScreen.h"

#include "framework/core/Keys.h"
#include "framework/core/Scale.h"
#include "screens/ScreenFixture.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"
#include "table/level/OfflineScreen.h"

namespace kavo {
namespace {

class MapScreenTest : public ScreenFixture {
 protected:
  explicit MapScreenTest(engine::Size pixels = {1280, 768}) : ScreenFixture(pixels) {}
  /// Starts the game and opens the map with at least so many seasons, made up of copies of the first.
  MapScreen* openMap(int atLeast = 1) {
    startGame();
    // Missing seasons are added before the map is opened, so that it finds them when it counts its
    // pages.
    for (int key = seasons().getCountSeasion() + 1; key <= atLeast; ++key) addSeason(key);
    manager().gotoMapScreen();
    return waitFor<MapScreen>();
  }
  /// A copy of the first season under the next numbers.
  static void addSeason(int key) {
    const Seasion* first = seasons().getSeasionByKey(1);
    // Ids are rewritten below, so the work is done on a clone; otherwise the first season would
    // lose its own numbers.
    auto data = first->getData()->clone();
    // Season 2 gets an offset of 15, so its levels become 16 to 30; season 3 gets 30 and holds 31
    // to 45.
    const int offset = (key - 1) * MapItem::kLevelsPerPage;
    for (const auto& level : (*data)[tarvo::key::kLevels].elements()) {
      level->add((*level)[tarvo::key::kId].asInt() + offset, tarvo::key::kId);
      level->add(key, tarvo::key::kSeasonId);
    }
    auto season = Seasion::create(key);
    season->setData(data);
    // This takes no argument and works from what the season already holds, so the data must be
    // set, with its new ids, before it.
    season->loadLevels();
    seasons().addSeasion(key, season);
  }
  static ManagerSeasion& seasons() { return *ManagerSeasion::getInstance(); }
  static ObjectLevel* level(int id) { return seasons().getSeasionByLevel(id)->getLevelById(id); }
  // Touches the record only. A map that is already open has to be refreshed before its buttons are
  // compared with it.
  static void win(int id) { level(id)->setStar(0, 1); }
  /// Refreshes the map and lets the list lay out its pages.
  MapScreen* refresh() {
    // Callers take the returned pointer as their map from here on, rather than relying on the one
    // they held.
    manager().gotoMapScreen();
    stage.run(0.5);
    return shown<MapScreen>();
  }
  // Id 16 gives season 2 and index 0. The result is null when the map has no page for that season,
  // so a test that may meet this has to check it.
  LevelItem* button(MapScreen& map, int id) {
    const MapItem* page = map.pageOfSeason(ManagerSeasion::getNumberSeasionByLevel(id));
    return page ? page->getLevelItem((id - 1) % MapItem::kLevelsPerPage) : nullptr;
  }
};

TEST_F(MapScreenTest, APageForEachSeasonAndANarrowEnd) {
  MapScreen* map = openMap(3);
  ASSERT_TRUE(map);
  tarvo::GridView* grid = map->getGrid();
  const int count = seasons().getCountSeasion();
  ASSERT_GE(count, 3);
  // One row more than there are seasons: rows count from 0, so the row numbered count is the
  // narrow end piece.
  ASSERT_EQ(map->numberRowInGridView(grid), static_cast<unsigned>(count + 1));
  std::vector<float> lengths(4);
  for (int row = 0; row < 4; ++row) lengths[row] = map->heighOfRow(grid, row);
  // The first page is as long as the screen needs, and never shorter than the screen its table is made for.
  EXPECT_THAT(lengths, testing::ElementsAre(testing::Ge(1280), 1454, 1454, 1454));
  EXPECT_EQ(map->heighOfRow(grid, count), 15);
}

// The screen size has to reach the base constructor, since the fixture is built for it before the
// test body runs.
class MapScreenAt : public MapScreenTest, public testing::WithParamInterface<engine::Size> {
 protected:
  MapScreenAt() : MapScreenTest(GetParam()) {}
};

// The list rests against its left edge when a drag pulls it past; the first season opens there too.
TEST_P(MapScreenAt, OpensTheFirstSeasonWhereItsListComesToRestWithItsTableInTheMiddle) {
  MapScreen* map = openMap(3);
  ASSERT_TRUE(map);
  // The offset is read only after the list has laid itself out, as it is the value that the list
  // must return to below.
  stage.run(0.5);
  const tarvo::GridView& grid = *map->getGrid();
  const float opened = grid.getContentOffset().x;
  // The table stands as on the screen that the first page is made for: 20 units left of the middle.
  const MapItem* first = map->pageOfSeason(1);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->getLevelArea()->worldBox().center().x,
              engine::visibleSize().width / 2 - tarvo::fScale(20), 0.5f);

  const engine::Vec2 middle = engine::visibleSize().center();
  // Pulls to the right by a third of the screen while the first page is already at the left edge,
  // so the list goes past its end and has to come back by itself.
  stage.drag(middle, middle + engine::Vec2{engine::visibleSize().width / 3, 0});
  stage.run(3);
  EXPECT_NEAR(grid.getContentOffset().x, opened, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapScreenAt,
                         testing::Values(engine::Size{1280, 768}, engine::Size{854, 480},
                                         engine::Size{2340, 1080}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores. The casts
                           // drop the decimals that to_string would write for a float, giving
                           // names such as 1280x768.
                           return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

TEST_F(MapScreenTest, TheHeartTimerCountsDownUntilTheHeartsAreFull) {
  MapScreen* map = openMap();
  UserInfo* user = manager().getUserInfo();
  user->setHeart(2);
  // 605 seconds are 10 minutes and 5 seconds. Nought seconds with only 2 hearts still shows as a
  // time, so the word for full hearts does not come from the seconds alone.
  for (const auto& [seconds, shows] : {std::pair{605, "10:05"}, {59, "00:59"}, {0, "00:00"}}) {
    map->onHeart(seconds, false);
    EXPECT_EQ(map->getTimerLabel()->string(), shows);
  }
  user->setHeart(manager().getGameInfo()->getMaxHeart());
  map->onHeart(0, true);
  EXPECT_EQ(map->getTimerLabel()->string(), "Full");
  EXPECT_EQ(map->getHeartsLabel()->string(), std::to_string(manager().getGameInfo()->getMaxHeart()));
}

TEST_F(MapScreenTest, TheHeartPulsesWhileThereAreHearts) {
  MapScreen* map = openMap();
  engine::Sprite* heart = map->getHeartIcon();
  manager().getUserInfo()->setHeart(0);
  map->onHeart(100, false);
  EXPECT_FALSE(heart->hasActions());
  EXPECT_EQ(heart->scale().x, 1);

  manager().getUserInfo()->setHeart(1);
  map->onHeart(100, true);
  // Far enough into the pulse for the heart to be clearly larger than at rest.
  stage.run(0.3);
  EXPECT_GT(heart->scale().x, 1.2f);

  manager().getUserInfo()->setHeart(0);
  map->onHeart(100, false);
  EXPECT_FALSE(heart->hasActions());
  // The pulse is cut off while the heart is enlarged, so stopping the action is not enough: the
  // scale must be put back to 1 as well.
  EXPECT_EQ(heart->scale().x, 1);
}

TEST_F(MapScreenTest, TappingTheNextLevelPlaysItAndLockedLevelsStayShut) {
  MapScreen* map = openMap();
  ASSERT_TRUE(map);
  LevelItem* first = button(*map, 1);
  LevelItem* second = button(*map, 2);
  ASSERT_TRUE(first && second);
  // With nothing won yet, level 1 is the one to play next and the only one of these two in focus.
  EXPECT_TRUE(first->isFocused());
  EXPECT_FALSE(second->isFocused());

  stage.tap(*second->getButton());
  stage.run(0.5);
  EXPECT_EQ(shown<MapScreen>(), map);

  stage.tap(*first->getButton());
  OfflineScreen* table = waitFor<OfflineScreen>();
  ASSERT_TRUE(table);
  // The tap must also have chosen the record that the table plays, not merely changed the screen.
  EXPECT_EQ(manager().getLevelRecord(), level(1));
}

TEST_F(MapScreenTest, ALevelOpensWhenTheOneBeforeIsWonEvenInTheSeasonBefore) {
  MapScreen* map = openMap(2);
  // Captures the map pointer by reference, so after each refresh it asks the screen just returned.
  // A level without a button counts as not enabled.
  const auto enabled = [&](int id) {
    LevelItem* item = button(*map, id);
    return item && item->getButton()->isEnabled();
  };
  EXPECT_TRUE(enabled(1));
  EXPECT_FALSE(enabled(2));
  win(1);
  map = refresh();
  EXPECT_TRUE(enabled(2));
  EXPECT_FALSE(enabled(3));

  // The first level of the second season waits for the last of the first, and for the season's stars.
  for (int id = 1; id <= 14; ++id) win(id);
  // Plenty of stars, so that the unwon level 15 is the only thing that can still hold level 16
  // back.
  manager().getUserInfo()->setStar(1000);
  // Level 16 sits on the second page, so the list is moved there before its button is looked up.
  map->moveToSeasion(2);
  map = refresh();
  EXPECT_FALSE(enabled(16));
  win(15);
  map = refresh();
  EXPECT_TRUE(enabled(16));
  // Level 15 stays won here, so only the missing stars can shut level 16 again: both conditions
  // have to hold.
  manager().getUserInfo()->setStar(0);
  map = refresh();
  EXPECT_FALSE(enabled(16));
}

TEST_F(MapScreenTest, WithoutHeartsATapOffersHeartsInsteadOfTheLevel) {
  MapScreen* map = openMap();
  // Gives two kinds of open level: 1 is won and would show its goals, 2 is next and would start.
  // The lack of hearts has to come before either.
  win(1);
  map = refresh();
  manager().getUserInfo()->setHeart(0);
  for (int id : {1, 2}) {
    stage.tap(*button(*map, id)->getButton());
    EXPECT_EQ(toast(), "text_outoff_heart") << id;
    stage.run(0.5);
    EXPECT_EQ(shown<MapScreen>(), map);
    EXPECT_FALSE(manager().getResultPopup() && manager().getResultPopup()->isShowing());
    ChargePopup* shop = manager().getChargePopup();
    ASSERT_TRUE(shop && shop->isShowing()) << id;
    EXPECT_EQ(shop->getTypeChange(), TypeCharge::Lives);
    // The shop must be closed and gone before the next round, which taps a button on the map
    // beneath it.
    stage.tap(*shop->getCloseButton());
    stage.run(0.5);
    EXPECT_FALSE(shop->isShowing());
    EXPECT_EQ(shown<MapScreen>(), map);
  }
}

TEST_F(MapScreenTest, AWonLevelShowsItsGoalsFirst) {
  openMap();
  win(1);
  // The win is recorded after the map was opened, so the button is looked up only after a refresh.
  MapScreen* map = refresh();
  stage.tap(*button(*map, 1)->getButton());
  stage.run(0.5);
  GameResultPopup* info = manager().getResultPopup();
  ASSERT_TRUE(info && info->isShowing());
  // The popup has to carry the tapped level, since its play button starts that one.
  EXPECT_EQ(info->getLevel(), level(1));
  EXPECT_EQ(shown<MapScreen>(), map);

  stage.tap(*info->getPlayButton()->getButton());
  ASSERT_TRUE(waitFor<OfflineScreen>());
  EXPECT_EQ(manager().getLevelRecord(), level(1));
}

TEST_F(MapScreenTest, ADragPagesThroughTheSeasons) {
  MapScreen* map = openMap(3);
  ASSERT_TRUE(map);
  const tarvo::GridView& grid = *map->getGrid();
  const engine::Size screen = engine::visibleSize();
  const engine::Vec2 right{screen.width * 0.9f, screen.height / 2};
  const engine::Vec2 left{screen.width * 0.1f, screen.height / 2};
  EXPECT_EQ(grid.firstVisibleRow(), 0);

  stage.drag(right, left, 30);
  stage.run(2);
  const int reached = grid.firstVisibleRow();
  EXPECT_GT(reached, 0);
  // Rows count from 0 and seasons from 1, hence the added one.
  ASSERT_TRUE(map->pageOfSeason(reached + 1));

  // A drag that starts on a level button moves the list back, and does not open the level.
  const LevelItem* level = map->pageOfSeason(reached + 1)->getLevelItem(0);
  ASSERT_TRUE(level);
  // Only the first pull starts on the button; the others start near the left side of the screen.
  // Four pulls are allowed because the first drag may have gone further than one page, and a pull
  // too many just returns to the first page.
  for (int pull = 0; pull < 4; ++pull) {
    stage.drag(pull == 0 ? level->worldBox().center() : left, right, 30);
    stage.run(2);
  }
  EXPECT_EQ(grid.firstVisibleRow(), 0);
  EXPECT_EQ(shown<MapScreen>(), map);
}

TEST_F(MapScreenTest, AfterAWinTheBallRollsToTheNextLevel) {
  MapScreen* map = openMap();
  // Level 1 has just been won, from another screen.
  map->goSplash("");
  ASSERT_TRUE(waitFor<SplashScreen>());
  win(1);
  manager().setCurrentLevel(2);
  manager().resultPopup()->setWin(true);
  // The map is not on the screen now, but its object lives on; the flag set here is taken up when
  // it is shown again.
  map->setMove(true);
  manager().gotoMapScreen();
  ASSERT_TRUE(waitFor<MapScreen>());

  MapItem* page = map->pageOfSeason(1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isMoving());
  // Both flags are used up as the roll starts, so another visit to the map does not repeat it.
  EXPECT_FALSE(map->isMove());
  EXPECT_FALSE(manager().getResultPopup()->isWin());
  // The avatar appears on the button of level 2 only once the ball has arrived there.
  EXPECT_FALSE(button(*map, 2)->isAvatarVisible());
  stage.run(0.7);
  keepPicture("map_ball_rolling");
  ASSERT_TRUE(stage.runUntil([&] { return !page->isMoving(); }, 2));
  EXPECT_FALSE(page->getBall()->isVisible());
  EXPECT_EQ(page->getBall()->position(), button(*map, 2)->position());
  EXPECT_TRUE(button(*map, 2)->isAvatarVisible());
  EXPECT_TRUE(button(*map, 2)->isFocused());
  EXPECT_TRUE(button(*map, 2)->getButton()->isEnabled());
}

TEST_F(MapScreenTest, AVideosGoldFliesToTheGoldBeforeItCounts) {
  MapScreen* map = openMap();
  const std::string before = map->getGoldLabel()->string();
  manager().getUserInfo()->setGold(1234567);
  // The gold of the user is already the new total, and the 5 is not added to it: the label ends at
  // 1.234.567, not 1.234.572.
  map->onMoney(5);
  engine::Sprite* coin = map->getFlyingCoin();
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->isVisible());
  stage.run(1.4);
  // The coin is still under way at 1.4 seconds and has landed by 1.6; the label changes only with
  // the landing.
  EXPECT_EQ(map->getGoldLabel()->string(), before);
  stage.run(0.2);
  EXPECT_FALSE(coin->isVisible());
  EXPECT_EQ(coin->position(), map->getMoneyIcon()->position());
  EXPECT_EQ(map->getGoldLabel()->string(), "1.234.567");
}

TEST_F(MapScreenTest, MailWithoutAConnectedAccountAsksForOne) {
  // With the network present, the toast can be put down to the missing account.
  shell.networkAvailable = true;
  MapScreen* map = openMap();
  manager().getSetting()->set(tarvo::key::kFbEnable, 0);
  stage.tap(*map->getMailButton());
  EXPECT_EQ(toast(), "text_login_facebook");
}

TEST_F(MapScreenTest, TheVideoOfferFollowsTheAdvertisingFlags) {
  struct Case {
    bool openVideo, enableAds, online;
    bool shows, enabled;
  };
  MapScreen* map = openMap();
  // The cases below hold for a video that earns something, so a setup without such gold stops the
  // test here.
  ASSERT_NE(manager().getGameInfo()->getVideoGold(), 0);
  // The button shows whenever the game is online, and is enabled when at least one of the two
  // flags is set as well. Online without either flag it stays visible but disabled; offline it is
  // gone even with both.
  for (const Case& c : {Case{true, false, true, true, true}, Case{false, true, true, true, true},
                        Case{false, false, true, true, false}, Case{true, true, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.openVideo << c.enableAds << c.online);
    manager().setOpenVideoEnable(c.openVideo);
    manager().setEnableAds(c.enableAds);
    shell.networkAvailable = c.online;
    map->applyData();
    EXPECT_EQ(map->getVideoButton()->isVisible(), c.shows);
    EXPECT_EQ(map->getVideoButton()->isEnabled(), c.enabled);
  }
}

TEST_F(MapScreenTest, TheBackKeyOffersToLeave) {
  openMap();
  stage.pressKey(engine::Key::Back);
  stage.run(0.5);
  ASSERT_TRUE(manager().getExitPopup());
  EXPECT_TRUE(manager().getExitPopup()->isShowing());
  // The key alone must not end the game; it only brings up the question.
  EXPECT_FALSE(engine::Director::get().isEnding());
}

}  // namespace
}  // namespace kavo
