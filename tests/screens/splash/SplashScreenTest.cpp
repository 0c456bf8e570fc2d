#include "screens/splash/SplashScreen.h"

#include "engine/scene/View.h"
#include "framework/core/Keys.h"
#include "framework/native/NativeCodes.h"
#include "screens/ScreenFixture.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ButtonLogin.h"

namespace kavo {
namespace {

using tarvo::NativeAction;

class SplashScreenTest : public ScreenFixture {
 protected:
  SplashScreen* startOnSplash(bool online) {
    shell.networkAvailable = online;
    startGame();
    return shown<SplashScreen>();
  }
  /// Whether the play button's panel has come to rest in the middle of the screen.
  static bool panelIsIn(const SplashScreen& splash) {
    const engine::Node& area = *splash.getLoginArea();
    return area.position() == splash.getPanel()->getContentSize().center() && !area.hasActions();
  }
  void tapPlay(SplashScreen& splash) { stage.tap(*splash.getPlayButton()->getButton()); }
};

/// Whether the device logs in, and when the panel starts to slide in after the splash has come in.
struct IntroCase {
  bool online;
  double panelMoves;  // s
};

class SplashIntroTest : public SplashScreenTest, public testing::WithParamInterface<IntroCase> {};

TEST_P(SplashIntroTest, LogsInWhenOnlineAndThenSlidesThePanelIn) {
  const IntroCase c = GetParam();
  SplashScreen* splash = startOnSplash(c.online);
  ASSERT_TRUE(splash);
  const double start = firstScreenAt;
  EXPECT_LT(splash->getLoginArea()->position().y, 0);

  stage.run(start + 3.32 - engine::clock::now());
  EXPECT_EQ(splash->isLoadding(), c.online);

  ASSERT_TRUE(stage.runUntil([&] { return splash->getLoginArea()->hasActions(); }, 5));
  EXPECT_NEAR(engine::clock::now() - start, c.panelMoves, 0.05);
  ASSERT_TRUE(stage.runUntil([&] { return panelIsIn(*splash); }, 1));
  EXPECT_NEAR(engine::clock::now() - start, c.panelMoves + 0.3, 0.05);
  EXPECT_FALSE(splash->isLoadding());
}

INSTANTIATE_TEST_SUITE_P(Network, SplashIntroTest,
                         testing::Values(IntroCase{false, 3.3}, IntroCase{true, 6.3}),
                         [](const auto& info) { return info.param.online ? "Online" : "Offline"; });

TEST_F(SplashScreenTest, PlayOpensTheMapAtOnceOfflineAndCancelsTheReminder) {
  SplashScreen* splash = startOnSplash(false);
  ASSERT_TRUE(stage.runUntil([&] { return panelIsIn(*splash); }, 5));
  const size_t cancels = shell.actionsOf(NativeAction::CancelReminder).size();
  tapPlay(*splash);
  EXPECT_EQ(shell.actionsOf(NativeAction::CancelReminder).size(), cancels + 1);
  EXPECT_TRUE(shown<MapScreen>());
  EXPECT_FALSE(manager().getIsOnline());
}

TEST_F(SplashScreenTest, PlayOnlineWaitsForTheLevelsBeforeOpeningTheMap) {
  SplashScreen* splash = startOnSplash(true);
  ASSERT_TRUE(stage.runUntil([&] { return panelIsIn(*splash); }, 8));
  const size_t cancels = shell.actionsOf(NativeAction::CancelReminder).size();
  tapPlay(*splash);
  const double tapped = engine::clock::now();
  EXPECT_TRUE(splash->isLoadding());
  EXPECT_EQ(shell.actionsOf(NativeAction::CancelReminder).size(), cancels + 1);
  ASSERT_TRUE(waitFor<MapScreen>(3));
  EXPECT_NEAR(engine::clock::now() - tapped, 2 + kFade, 0.1);
  EXPECT_TRUE(manager().getIsOnline());
}

TEST_F(SplashScreenTest, TheBackKeyEndsTheGame) {
  startOnSplash(false);
  stage.pressKey(engine::Key::Back);
  EXPECT_TRUE(engine::Director::get().isEnding());
}

TEST_F(SplashScreenTest, TheFlagSwitchesTheLanguage) {
  SplashScreen* splash = startOnSplash(false);
  ASSERT_TRUE(stage.runUntil([&] { return panelIsIn(*splash); }, 5));
  const int before = manager().getLanguage();
  const std::string playText = splash->getPlayButton()->getLabel()->string();
  const engine::Texture* flag = splash->getLanguageButton()->getBackground()->texture();

  stage.tap(*splash->getLanguageButton());
  EXPECT_NE(manager().getLanguage(), before);
  EXPECT_NE(splash->getPlayButton()->getLabel()->string(), playText);
  EXPECT_NE(splash->getLanguageButton()->getBackground()->texture(), flag);

  stage.tap(*splash->getLanguageButton());
  EXPECT_EQ(manager().getLanguage(), before);
  EXPECT_EQ(splash->getPlayButton()->getLabel()->string(), playText);
}

TEST_F(SplashScreenTest, ASplashMadeAfterTheMapShowsItsPanelAtOnce) {
  SplashScreen* first = startOnSplash(false);
  ASSERT_TRUE(stage.runUntil([&] { return panelIsIn(*first); }, 5));
  tapPlay(*first);
  MapScreen* map = waitFor<MapScreen>();
  ASSERT_TRUE(map);

  map->goSplash("");
  SplashScreen* second = waitFor<SplashScreen>();
  ASSERT_TRUE(second);
  EXPECT_TRUE(panelIsIn(*second));
  EXPECT_TRUE(second->isStopNetwork());
  stage.run(4);
  EXPECT_FALSE(second->isLoadding());
  // Only the back key ends the game from here: the areas' stack holds the buttons' area alone.
  EXPECT_THAT(second->getStates(), testing::ElementsAre(SplashScreen::kButtonArea));
}

TEST_F(SplashScreenTest, APlayerDataReplyShowsTheConnectButtonUnlessConnectedWithFriends) {
  struct Case {
    int fbEnable;
    const char* friends;
    bool buttonShows;
  };
  SplashScreen* splash = startOnSplash(false);
  for (const Case& c : {Case{0, R"([{"fullname": "An"}])", true}, Case{1, R"([{"fullname": "An"}])", false},
                        Case{1, "[]", true}}) {
    SCOPED_TRACE(c.friends);
    manager().getSetting()->set(tarvo::key::kFbEnable, c.fbEnable);
    splash->getFacebookButton()->setVisible(true);
    const auto reply =
        tarvo::ZrObject::fromJson(std::string(R"({"ec": 0, "type": 101, "friends": )") + c.friends + "}");
    EXPECT_TRUE(splash->onPacket(reply.get()));
    EXPECT_EQ(splash->getFacebookButton()->isVisible(), c.buttonShows);
  }
  // An error leaves the buttons as they are.
  splash->getFacebookButton()->setVisible(false);
  splash->onPacket(tarvo::ZrObject::fromJson(R"({"ec": 3, "type": 101})").get());
  EXPECT_FALSE(splash->getFacebookButton()->isVisible());
}

}  // namespace
}  // namespace kavo
