// What every screen does in the running game: its loading overlay, the back key and the work of each frame.
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/scene/Input.h"
#include "engine/scene/View.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Time.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "screens/app/Loadding.h"
#include "screens/map/MapScreen.h"
#include "services/api/ApiRequester.h"
#include "support/game/GameStage.h"
#include "support/game/ProbeScreen.h"

namespace kavo {
namespace {

using support::GameStage;
using support::ProbeScreen;

class BaseScreenTest : public testing::Test {
 protected:
  explicit BaseScreenTest(bool online = false) : game({.online = online}) {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is noted here and the constructor goes on.
    EXPECT_TRUE(game.start());
    screen = ProbeScreen::show();
    // Without a network the overlay is put away at once.
    game.setNetwork(true);
  }

  GameStage game;
  ProbeScreen* screen = nullptr;
};

// The second request comes 3 seconds into the first and adds its 10 to them, which makes 20 in
// all. At 19.9 seconds the overlay still waits, at 20.1 it has given up, and 30 seconds more bring
// no second time-out.
TEST_F(BaseScreenTest, TheOverlaysTimesAddUpAndItGivesUpOnce) {
  screen->showLoadding(10);
  game.stage().run(3);
  screen->showLoadding(10);
  game.stage().run(16.9);
  EXPECT_TRUE(screen->isLoadding());
  EXPECT_EQ(screen->timeOuts, 0);
  game.stage().run(0.2);
  EXPECT_EQ(screen->timeOuts, 1);
  EXPECT_FALSE(screen->isLoadding());
  game.stage().run(30);
  EXPECT_EQ(screen->timeOuts, 1);
}

// Hidden after 2 of its 5 seconds, the overlay must not carry the other 3 along. The second wait
// therefore holds at 4.9 seconds and ends by 5.1, not at 8.
TEST_F(BaseScreenTest, AnOverlayHiddenInTimeGivesUpNeverAndStartsAfreshNextTime) {
  screen->showLoadding(5);
  game.stage().run(2);
  screen->hideLoadding();
  game.stage().run(1);
  EXPECT_FALSE(screen->isLoadding());
  // The overlay object stays with the screen when hidden, but is taken out of the tree.
  EXPECT_FALSE(screen->getLoadding()->parent());

  screen->showLoadding(5);
  game.stage().run(4.9);
  EXPECT_EQ(screen->timeOuts, 0);
  game.stage().run(0.2);
  EXPECT_EQ(screen->timeOuts, 1);

  // Without time it waits for as long as it takes.
  screen->showLoadding(0);
  // The count of 1 is left from the wait before, so an unchanged count means that two minutes
  // passed without a time-out.
  game.stage().run(120);
  EXPECT_TRUE(screen->isLoadding());
  EXPECT_EQ(screen->timeOuts, 1);
}

TEST_F(BaseScreenTest, TheOverlaySwallowsTheBackKeyAndTouches) {
  screen->showLoadding(10);
  game.stage().run(0.5);
  game.stage().pressKey(engine::Key::Back);
  EXPECT_EQ(screen->backKeys, 0);
  game.stage().tap({10, 10});
  EXPECT_TRUE(screen->isLoadding());

  screen->hideLoadding();
  game.stage().run(0.5);
  game.stage().pressKey(engine::Key::Back);
  // Exactly one: the key pressed under the overlay was dropped, not kept back and delivered once
  // the overlay had gone.
  EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(BaseScreenTest, TheOverlayShowsItsPanelAndMessageInTheMiddle) {
  const engine::Vec2 middle = engine::visibleSize().center();
  // The bare picture has to be taken before the overlay is shown, as it is what the covered one is
  // compared with.
  const engine::Image bare = game.stage().picture();
  screen->showLoadding(10, "text_wait");
  game.stage().run(0.5);
  const engine::Image covered = game.stage().picture();
  EXPECT_NE(support::Stage::colorIn(covered, middle), support::Stage::colorIn(bare, middle));
  EXPECT_EQ(screen->getLoadding()->getMessage()->string(), tarvo::translate("text_wait"));
  if (const char* folder = std::getenv("KAVO_SHOTS")) covered.savePng(std::string(folder) + "/loading.png");
}

TEST_F(BaseScreenTest, ALostNetworkEndsTheWaitAndTheSocialAccount) {
  // Switched on first, so that the 0 read at the end can come from nothing but the loss of the
  // network.
  game.game().getSetting()->set(tarvo::key::kFbEnable, 1);
  screen->showLoadding(10);
  game.stage().run(1);
  EXPECT_TRUE(screen->isLoadding());

  // About one of the ten seconds has passed by now, so an overlay gone half a second later was
  // ended by the network and not by its own time.
  game.setNetwork(false);
  game.stage().run(0.5);
  EXPECT_FALSE(screen->isLoadding());
  EXPECT_EQ(game.game().getSetting()->getAsInt(tarvo::key::kFbEnable), 0);
}

class OnlineScreenTest : public BaseScreenTest {
 protected:
  // Fetches the player's data before a test begins; a user id that is not empty shows that the
  // service's answer has been taken in.
  OnlineScreenTest() : BaseScreenTest(true) {
    ApiRequester::getInstance()->getData();
    EXPECT_TRUE(game.settle());
    EXPECT_FALSE(game.game().getUserInfo()->getUserId().empty());
  }
};

TEST_F(OnlineScreenTest, TheMapPollsMailOncePerIntervalWhileConnected) {
  Setting& setting = *game.game().getSetting();
  setting.set(tarvo::key::kFbEnable, 1);
  setting.set(tarvo::key::kNotify, 1);
  game.game().getGameInfo()->setInterval(30);
  game.game().gotoMapScreen();
  ASSERT_TRUE(game.runUntilShown<MapScreen>());
  // Puts the last poll at the present moment, so the interval of 30 seconds counts from here. In
  // 65 seconds polls fall due at about 30 and 60, which makes two, and the third would come at
  // about 90.
  setting.set(tarvo::key::kTimeNotify, static_cast<int>(tarvo::timeInterval()));
  // A poll that the map sent on its way in is counted before the interval starts.
  ASSERT_TRUE(game.settle());
  // The history keeps growing through the test, so the checks work with the difference from this
  // count.
  const size_t before = game.service()->history("/friend/getNotification").size();

  game.stage().run(65);
  ASSERT_TRUE(game.settle());
  EXPECT_EQ(game.service()->history("/friend/getNotification").size() - before, 2u);

  // With notices switched off, another 65 seconds must leave the difference at two.
  setting.set(tarvo::key::kNotify, 0);
  game.stage().run(65);
  ASSERT_TRUE(game.settle());
  EXPECT_EQ(game.service()->history("/friend/getNotification").size() - before, 2u);
}

}  // namespace
}  // namespace kavo
