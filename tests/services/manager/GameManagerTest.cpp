// The application manager in the whole game: start-up, screen sizes, navigation and hearts over time.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/core/Events.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/http/HttpClient.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/EventNames.h"
#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "framework/core/TextKeys.h"
#include "framework/core/Time.h"
#include "framework/native/NativeCodes.h"
#include "framework/native/NativeUtils.h"
#include "framework/net/StorePackage.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/app/GameScene.h"
#include "screens/map/MapScreen.h"
#include "screens/splash/SplashScreen.h"
#include "services/api/ApiRequester.h"
#include "services/manager/ManagerTestKit.h"
#include "services/online/NetClient.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"
#include "services/social/NotifyManager.h"
#include "services/storage/SaveFile.h"
#include "services/storage/Setting.h"
#include "support/game/GameStage.h"
#include "support/game/ProbeScreen.h"
#include "support/paths/SpoiltPlaces.h"

namespace kavo {
namespace {

using support::GameStage;
using support::ProbeScreen;
using tarvo::ZrObject;
using testing::IsEmpty;
using namespace managertest;

// One screen and what is expected for it. The layout scale is 768 divided by the height in pixels:
// 768 / 480 = 1.6 for the small screens and 768 / 1080, about 0.71, for the wide one.
struct ScreenCase {
  const char* name;
  engine::Size frame;
  const char* pictureSet;
  float layoutScale;   // layout units per point
  float contentScale;  // picture pixels per point
};

// GoogleTest finds this by argument lookup and shows the name in its messages instead of the bytes
// of the struct.
void PrintTo(const ScreenCase& size, std::ostream* out) { *out << size.name; }

class ScreenSizeTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSizeTest, ChoosesPicturesAndScalesForTheScreen) {
  const ScreenCase& size = GetParam();
  GameStage game({.online = false, .pixels = size.frame});
  ASSERT_TRUE(game.start());

  EXPECT_EQ(engine::view().designSize(), size.frame);
  EXPECT_FLOAT_EQ(tarvo::getScaleCoordinate(), size.layoutScale);
  EXPECT_FLOAT_EQ(engine::view().contentScale(), size.contentScale);
  // The resolved path tells which picture folder was chosen; for the small screens it must contain
  // "/game.bundle/800/loadding/".
  EXPECT_THAT(engine::files::resolve("Loadding_bg.png"),
              testing::HasSubstr(std::string("/game.bundle/") + size.pictureSet + "/loadding/"));
  EXPECT_TRUE(game.runUntilShown<SplashScreen>());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizeTest,
                         testing::Values(ScreenCase{"Design", {1280, 768}, "1280", 1, 1},
                                         ScreenCase{"JustSmall", {900, 480}, "800", 1.6f, 1},
                                         ScreenCase{"Small", {854, 480}, "800", 1.6f, 1},
                                         ScreenCase{
                                             "Wide", {2340, 1080}, "1280", 768.0f / 1080, 768.0f / 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, OfflineFirstRunKeepsTheShippedGameEnciphered) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());

  ASSERT_TRUE(game.game().getGameData());
  // Read back from disk with the game's own reader and compared with the data in memory. The raw
  // bytes are looked at separately below, since this reader would hide whether they were
  // enciphered.
  const Tree saved = GameManager::readFileToObject(engine::files::writablePath(saveFile::kGameData));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->toString(), game.game().getGameData()->toString());
  EXPECT_EQ(game.savedBytes(saveFile::kGameData).find("\"user\""), std::string::npos);  // not in the clear
  EXPECT_GE(ManagerSeasion::getInstance()->getCountSeasion(), 1);
  EXPECT_TRUE(dynamic_cast<GameScene*>(engine::Director::get().scene()));
  EXPECT_EQ(ApiRequester::getInstance()->rememberedCount(), 0u);
}

TEST(StartUp, TheGateLookupCarriesTheShellsDistributionIdWhole) {
  GameStage game({.online = false});
  // 120 digits fit no integer type, so the id comes through whole only if it is handled as text
  // from the stored default to the address. It is set before start(), which is when the lookup is
  // made.
  const std::string id(120, '7');
  engine::userDefaults::set("adata1", id);
  ASSERT_TRUE(game.start());
  EXPECT_THAT(NetClient::getInstance()->getGateUrl(),
              testing::EndsWith("/ips.php?buildid=" + id + "&platform=2&versionnumber=1"));
}

TEST(StartUp, AServiceThatTheHostNamesWinsOverTheAddressOfAnEarlierRunAndTheLookup) {
  GameStage game;
  const support::TempDir elsewhere;
  // A second service that really runs. Both the saved address and the lookup host point to it, so
  // using either one would leave a trace in its history, which must be empty at the end.
  service::LocalService earlier({elsewhere.path(), support::bundlePath(), true});
  const auto earlierRun = engine::make<Setting>();
  earlierRun->load();
  // Written before start(), as an earlier run would have left it, so that the game finds this
  // address when it loads its settings.
  earlierRun->set(tarvo::gateKey::kIp, earlier.url());
  tarvo::buildConfig().addressLookupHost = earlier.url();  // whose answer would be its own address
  tarvo::buildConfig().apiUrlIsFixed = true;

  ASSERT_TRUE(game.start());
  ASSERT_TRUE(loggedIn(game));
  EXPECT_EQ(ApiRequester::getInstance()->getUrl(), game.service()->url());
  EXPECT_EQ(game.game().getSetting()->getAsString(tarvo::gateKey::kIp), game.service()->url());
  EXPECT_EQ(game.game().getUserInfo()->getUserId(), game.service()->playerOf("test-device"));
  EXPECT_THAT(earlier.history(), IsEmpty());
}

TEST(StartUp, TheDesktopsSignInConnectsThePlayersAccount) {
  GameStage game;
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(loggedIn(game));
  // Only begins the sign-in. Settling alone is not enough to wait for, because the game may be at
  // rest before the shell has answered; the condition therefore also asks for the request in the
  // service's history.
  tarvo::NativeUtils::getInstance()->facebookLogin();
  // The shell answers in a later frame, and the service on its own thread.
  ASSERT_TRUE(game.stage().runUntil(
      [&] { return game.settle() && !game.service()->history("/user/connectFacebook").empty(); }, 5));
  EXPECT_EQ(game.service()->history("/user/connectFacebook").back().ec, 0);
  EXPECT_EQ(game.game().getSetting()->getAsInt(tarvo::key::kFbEnable), 1);
}

TEST(StartUp, OnlineTheServiceNamesItsAddressAndThePlayerLogsIn) {
  GameStage game;
  ASSERT_TRUE(game.start());
  EXPECT_EQ(game.game().getSetting()->getAsString(tarvo::gateKey::kIp), game.service()->url());

  ASSERT_TRUE(loggedIn(game));
  EXPECT_EQ(game.game().getUserInfo()->getUserId(), game.service()->playerOf("test-device"));
  // Read from the file and not from memory, to show that the player's id was saved and will be
  // there in the next run.
  const Tree saved = GameManager::readFileToObject(engine::files::writablePath(saveFile::kGameData));
  EXPECT_EQ((*saved)["user"]["uid"].asString(), game.game().getUserInfo()->getUserId());
}

TEST(Navigation, TheMapIsMadeOnceAndRefreshedWhereItIsShown) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  game.game().gotoMapScreen();
  ASSERT_TRUE(game.runUntilShown<MapScreen>());
  // Kept to compare identity: after another screen has been shown, going back must bring this same
  // object and not a new map.
  MapScreen* map = game.shown<MapScreen>();
  EXPECT_EQ(game.game().getMapScreen(), map);

  game.game().gotoMapScreen();
  // Asking for the map while it is already shown must not begin a change of screens.
  EXPECT_FALSE(game.isChanging());
  ProbeScreen::show();
  game.game().gotoMapScreen();
  ASSERT_TRUE(game.runUntilShown<MapScreen>());
  EXPECT_EQ(game.shown<MapScreen>(), map);
}

TEST(Navigation, AVideoIsOpenedStraightAwayOnceTheServiceHasSaidWhatVideosThereAre) {
  GameStage game;
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(loggedIn(game));
  GameManager& manager = game.game();
  const ApiRequester& api = *ApiRequester::getInstance();

  // The login reply carries video data too, so it is cleared to bring the manager to the state in
  // which it does not yet know the videos.
  manager.setVideoData("");
  // Without data the manager first asks which videos there are, and nothing is opened yet. Once
  // that answer is in, the second call below opens one without asking again.
  manager.requestVideo(TypeWatchVideo::Gold);
  EXPECT_TRUE(api.checkHasRequestByKey(RequestKey::AvailableAds));
  EXPECT_FALSE(api.checkHasRequestByKey(RequestKey::OpenAds));
  ASSERT_TRUE(game.settle());
  ASSERT_FALSE(manager.getVideoData().empty());

  manager.requestVideo(TypeWatchVideo::Gold);
  EXPECT_FALSE(api.checkHasRequestByKey(RequestKey::AvailableAds));
  EXPECT_TRUE(api.checkHasRequestByKey(RequestKey::OpenAds));
}

// The saved game.

struct RefillCase {
  const char* name;
  int hearts;
  int cooldown;
  // Subtracted from the present to get the saved time, so a negative value puts that time in the
  // future.
  int64_t secondsSinceUpdate;  // negative when the clock has been set back
  int heartsAfter;
  int64_t timerBehindNow;  // how long ago the next heart's wait began
};

void PrintTo(const RefillCase& refill, std::ostream* out) { *out << refill.name; }

class HeartRefillTest : public testing::TestWithParam<RefillCase> {};

TEST_P(HeartRefillTest, TimeSinceTheLastUpdateBringsHearts) {
  const RefillCase& refill = GetParam();
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  GameManager& manager = game.game();

  ZrObject& data = *manager.getGameData();
  // The case goes into the game data and is saved to the file before loadGameData() runs, because
  // the refill is worked out while loading.
  data.at("config")->add(5, "maxHeart");
  data.at("config")->add(refill.cooldown, "cooldown");
  data.at("user")->add(refill.hearts, "heart");
  manager.saveGameDataToFile();
  manager.getSetting()->set("updatedAt", static_cast<int>(now() - refill.secondsSinceUpdate));

  manager.loadGameData();
  EXPECT_EQ(manager.getUserInfo()->getHeart(), refill.heartsAfter);
  // The timer keeps the part of a wait that has already passed. Both the player's record and the
  // saved setting must hold the new start, or the next load would count the same time again.
  EXPECT_EQ(manager.getUserInfo()->getTimeUpdatedLast(), now() - refill.timerBehindNow);
  EXPECT_EQ(manager.getSetting()->getAsInt("updatedAt"), now() - refill.timerBehindNow);
}

// With a cooldown of 600, 1300 seconds are two hearts and 100 left over: 1 becomes 3, while 4
// would become 6 and stops at 5. Seven hearts are cut to 5. A cooldown of 0 fills up at once, and
// a time in the future brings nothing and restarts the wait at the present.
INSTANTIATE_TEST_SUITE_P(Cases, HeartRefillTest,
                         testing::Values(RefillCase{"Overflowing", 3, 600, 1500, 5, 300},
                                         RefillCase{"Two", 1, 600, 1300, 3, 100},
                                         RefillCase{"UpToTheMost", 4, 600, 1300, 5, 100},
                                         RefillCase{"AboveTheMost", 7, 600, 10, 5, 10},
                                         RefillCase{"NoCooldown", 1, 0, 10, 5, 0},
                                         RefillCase{"ClockSetBack", 2, 600, -5000, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A game on a screen, with five hearts at the most and one more each minute.
class HeartClockTest : public testing::Test {
 protected:
  // The probe screen is shown because it is the screens that add hearts as time runs. The limits
  // are set after start(), which loads the game's own.
  void SetUp() override {
    ASSERT_TRUE(game.start());
    ProbeScreen::show();
    manager().getGameInfo()->setMaxHeart(5);
    manager().getGameInfo()->setCooldown(60);
  }
  GameManager& manager() { return game.game(); }
  UserInfo& user() { return *manager().getUserInfo(); }

  GameStage game{{.online = false}};
};

TEST_F(HeartClockTest, TheScreensAddOneHeartEachCooldownOnTheDrivenClock) {
  user().setHeart(3);
  user().setTimeUpdatedLast(now());
  const int updatedAt = manager().getSetting()->getAsInt("updatedAt");

  // Half a second short of the minute brings nothing, and one more second passes it. The 120
  // seconds after that would bring two hearts, but only one fits below the maximum of 5.
  game.stage().run(59.5);
  EXPECT_EQ(user().getHeart(), 3);
  game.stage().run(1);
  EXPECT_EQ(user().getHeart(), 4);
  // The timer moves on to the moment the heart was due, about half a second ago, and counts whole
  // seconds, hence the tolerance of 1.
  EXPECT_NEAR(static_cast<double>(user().getTimeUpdatedLast()), static_cast<double>(now()), 1);
  game.stage().run(120);
  EXPECT_EQ(user().getHeart(), 5);
  game.stage().run(600);
  EXPECT_EQ(user().getHeart(), 5);
  // Before the map has been made, the timer is not written away.
  EXPECT_EQ(manager().getSetting()->getAsInt("updatedAt"), updatedAt);
}

TEST_F(HeartClockTest, AClockSetBackTakesNothingAndNoCooldownFillsAtOnce) {
  user().setHeart(2);
  // Left as it is, this timer would give no heart for an hour and a minute. The heart after 60.5
  // seconds below shows that the wait was begun again from the present.
  user().setTimeUpdatedLast(now() + 3600);  // the clock has gone back an hour since

  game.stage().run(59.5);
  EXPECT_EQ(user().getHeart(), 2);
  game.stage().run(1);
  EXPECT_EQ(user().getHeart(), 3);

  // With no cooldown there is no wait to count, so a tenth of a second is enough to go from 3
  // straight to the maximum.
  manager().getGameInfo()->setCooldown(0);
  game.stage().run(0.1);
  EXPECT_EQ(user().getHeart(), 5);
}

// Replies.

}  // namespace
}  // namespace kavo
