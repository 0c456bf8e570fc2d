// The application manager in the whole game: start-up, the saved game, hearts and the service's replies.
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
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Tree = engine::Shared<ZrObject>;

Tree json(std::string_view text) { return ZrObject::fromJson(text); }

int64_t now() { return static_cast<int64_t>(tarvo::timeInterval()); }

/// The requests that the service has had at `path`, as their JSON parameters.
std::vector<Tree> asked(GameStage& game, const std::string& path) {
  std::vector<Tree> found;
  for (const auto& exchange : game.service()->history(path)) found.push_back(json(exchange.parameters));
  return found;
}

/// Until the splash screen's login has come back, and all that it asked for.
bool loggedIn(GameStage& game) {
  // Each step of the driven clock waits for what is on its way, so that the service's time does not count.
  return game.stage().runUntil(
             [&] { return game.settle() && !game.game().getUserInfo()->getUserId().empty(); }, 20) &&
         game.settle();
}

/// Whether a popup of that name is open over the scene.
bool isPopupOpen(std::string_view name) {
  return std::ranges::any_of(engine::Director::get().scene()->children(),
                             [name](const auto& child) { return child->name() == name; });
}

// Start-up.

struct ScreenCase {
  const char* name;
  engine::Size frame;
  const char* pictureSet;
  float layoutScale;   // layout units per point
  float contentScale;  // picture pixels per point
};

void PrintTo(const ScreenCase& size, std::ostream* out) { *out << size.name; }

class ScreenSizeTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSizeTest, ChoosesPicturesAndScalesForTheScreen) {
  const ScreenCase& size = GetParam();
  GameStage game({.online = false, .pixels = size.frame});
  ASSERT_TRUE(game.start());

  EXPECT_EQ(engine::view().designSize(), size.frame);
  EXPECT_FLOAT_EQ(tarvo::getScaleCoordinate(), size.layoutScale);
  EXPECT_FLOAT_EQ(engine::view().contentScale(), size.contentScale);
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
  const std::string id(120, '7');
  engine::userDefaults::set("adata1", id);
  ASSERT_TRUE(game.start());
  EXPECT_THAT(NetClient::getInstance()->getGateUrl(),
              testing::EndsWith("/ips.php?buildid=" + id + "&platform=2&versionnumber=1"));
}

TEST(StartUp, AServiceThatTheHostNamesWinsOverTheAddressOfAnEarlierRunAndTheLookup) {
  GameStage game;
  const support::TempDir elsewhere;
  service::LocalService earlier({elsewhere.path(), support::bundlePath(), true});
  const auto earlierRun = engine::make<Setting>();
  earlierRun->load();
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
  const Tree saved = GameManager::readFileToObject(engine::files::writablePath(saveFile::kGameData));
  EXPECT_EQ((*saved)["user"]["uid"].asString(), game.game().getUserInfo()->getUserId());
}

TEST(Navigation, TheMapIsMadeOnceAndRefreshedWhereItIsShown) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  game.game().gotoMapScreen();
  ASSERT_TRUE(game.runUntilShown<MapScreen>());
  MapScreen* map = game.shown<MapScreen>();
  EXPECT_EQ(game.game().getMapScreen(), map);

  game.game().gotoMapScreen();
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

  manager.setVideoData("");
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

TEST(SavedGame, ADamagedFileIsSetAsideAndTheSeasonsStarsStillCount) {
  GameStage game({.online = false});
  game.putFile(saveFile::kGameData, "no game in here");
  const Tree season = saveFile::read(engine::files::resolve("data/Seasion1.dat"));
  ASSERT_TRUE(season);
  season->at("levels")->at(size_t{0})->add(ZrObject::list({1, 1, 0}), "star");
  saveFile::write(saveFile::ofSeason(1), *season);

  ASSERT_TRUE(game.start());
  EXPECT_EQ(game.savedBytes(std::string(saveFile::kGameData) + saveFile::kDamagedSuffix), "no game in here");
  const ZrObject& data = *game.game().getGameData();
  EXPECT_TRUE(data["user"].isMap());
  EXPECT_EQ(game.game().getUserInfo()->getStar(), 2);
  EXPECT_EQ(game.game().getCurrentLevel(), 2);
  const Tree saved = GameManager::readFileToObject(engine::files::writablePath(saveFile::kGameData));
  EXPECT_EQ((*saved)["user"]["star"].asInt(), 2);
}

TEST(SavedGame, PlayerDataWithoutAPlayerIsIgnored) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  const std::string before = game.game().getGameData()->toString();
  const std::string bytes = game.savedBytes(saveFile::kGameData);

  for (const char* reply : {R"({"ec":0,"config":{"cooldown":1,"maxHeart":1}})", R"({"ec":0,"user":7})",
                            R"({"ec":3,"user":{"uid":"x"}})"}) {
    game.game().updateGameData(json(reply), true);
    EXPECT_EQ(game.game().getGameData()->toString(), before) << reply;
  }
  EXPECT_EQ(game.savedBytes(saveFile::kGameData), bytes);
  EXPECT_EQ(game.game().getGameInfo()->getCooldown(), 300);
}

TEST(SavedGame, ALoginThatKnowsFewerStarsIsToldOfTheDevicesAndNewSeasonsAreFetched) {
  GameStage game;
  ASSERT_TRUE(game.start());
  ProbeScreen::show();
  ApiRequester::getInstance()->getData();
  ASSERT_TRUE(loggedIn(game));
  const size_t savesBefore = game.service()->history("/user/save").size();
  const size_t seasonsBefore = game.service()->history("/season/get").size();
  GameManager& manager = game.game();
  ObjectLevel* first = ManagerSeasion::getInstance()->getSeasionByKey(1)->getLevelById(1);
  first->setStar(0, 1);
  first->setStar(2, 1);
  manager.getUserInfo()->setStar(2);
  manager.getGameInfo()->setSeasonVersions(ZrObject::list({3, 2}));
  manager.getGameData()->add(ZrObject::list({3, 2}), "seasonVersions");

  const std::string uid = game.service()->playerOf("test-device");
  const std::string secret = manager.getUserInfo()->getSecretToken();
  const auto reply = json(R"({"ec":0,"type":101,"seasonVersions":[3,1,1],"user":{"uid":")" + uid +
                          R"(","secret":")" + secret + R"(","star":0,"heart":1}})");
  manager.updateGameData(reply, false);
  ASSERT_TRUE(game.settle());

  EXPECT_EQ((*manager.getGameData())["user"]["star"].asInt(), 2);
  EXPECT_EQ(manager.getUserInfo()->getHeart(), 10);  // the device's, not the service's
  const auto saves = asked(game, "/user/save");
  ASSERT_EQ(saves.size(), savesBefore + 1);
  EXPECT_EQ((*saves.back())["star"].asInt(), 2);
  EXPECT_EQ((*json((*saves.back())["levels"].asString()))[size_t{0}]["star"].toString(), "[1,0,1]");
  const auto fetched = asked(game, "/season/get");
  std::vector<int> seasons;
  for (size_t i = seasonsBefore; i < fetched.size(); ++i)
    seasons.push_back((*fetched[i])["seasonId"].asInt());
  EXPECT_THAT(seasons, UnorderedElementsAre(2, 3));  // the two requests race each other
}

/// What the service answers to the device's login, as it comes, before the game has taken it.
Tree serviceLoginReply(GameStage& game) {
  struct : ApiDelegate {
    void onApiResponse(int, Tree answer) override { reply = std::move(answer); }
    Tree reply;
  } recorder;
  ApiRequester& api = *ApiRequester::getInstance();
  api.setApiDelegate(&recorder);
  api.getData();
  EXPECT_TRUE(game.settle());
  api.setApiDelegate(&game.game());
  return recorder.reply;
}

/// Where a case changes the player data: a member of one of its parts, or a part itself.
struct Place {
  const char* part;  // empty for the data itself
  const char* key;

  ZrObject* holderIn(ZrObject& data) const { return *part ? data.at(part) : &data; }
  std::string valueIn(const ZrObject& data) const { return (*part ? data[part] : data)[key].toString(); }
};

/// A value from its JSON, which may be of any kind.
Tree value(const std::string& text) { return json(R"({"v":)" + text + "}")->at("v"); }

Tree savedGame() { return GameManager::readFileToObject(engine::files::writablePath(saveFile::kGameData)); }

TEST(SavedGame, AValueOfTheWrongKindInALoginKeepsWhatWasThere) {
  GameStage game;
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(loggedIn(game));
  ASSERT_TRUE(game.shown<SplashScreen>());
  GameManager& manager = game.game();
  const Tree reply = serviceLoginReply(game);
  ASSERT_TRUE(reply);
  const int maxHeart = manager.getGameInfo()->getMaxHeart();
  ASSERT_GT(maxHeart, 0);

  const std::pair<Place, const char*> cases[] = {
      {{"config", "maxHeart"}, R"("ten")"},
      {{"config", "cooldown"}, "[300]"},
      {{"config", "version"}, "{}"},
      {{"config", "videoAds"}, R"("none")"},
      {{"user", "gold"}, R"("lots")"},
      {{"user", "star"}, "true"},
      {{"", "config"}, "7"},
      {{"", "seasonVersions"}, R"({"1":1})"},
      {{"", "seasonVersions"}, nullptr},  // left out, which the saved game cannot do without
      {{"", "seasonVersions"}, "[]"},     // naming fewer seasons than are known, whose stars it would hide
  };
  for (const auto& [place, wrong] : cases) {
    const std::string before = place.valueIn(*manager.getGameData());
    const Tree changed = reply->clone();
    if (wrong) {
      place.holderIn(*changed)->add(value(wrong), place.key);
    } else {
      place.holderIn(*changed)->remove(place.key);
    }
    manager.onApiResponse(0, changed);

    EXPECT_EQ(place.valueIn(*manager.getGameData()), before) << place.key;
    EXPECT_EQ(place.valueIn(*savedGame()), before) << place.key;
    EXPECT_EQ(manager.getGameInfo()->getMaxHeart(), maxHeart) << place.key;
    EXPECT_EQ(manager.getUserInfo()->getHeart(), maxHeart) << place.key;
  }

  // A login while playing goes to the records at once, and to the saved game at the next title.
  ProbeScreen::show();
  const Tree changed = reply->clone();
  changed->at("config")->add("ten", "maxHeart");
  manager.onApiResponse(0, changed);
  EXPECT_EQ(manager.getGameInfo()->getMaxHeart(), maxHeart);
  EXPECT_EQ((*manager.getGameDataCache())["config"]["maxHeart"].asInt(), maxHeart);
}

TEST(SavedGame, ASavedGameThatLacksAPartHasItFromTheShippedOne) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  GameManager& manager = game.game();
  const Tree shipped = saveFile::read(engine::files::resolve("data/infouser.dat"));
  ASSERT_TRUE(shipped);
  const size_t seasons = (*shipped)["seasonVersions"].size();
  ASSERT_GT(seasons, 0u);
  const int shippedCooldown = (*shipped)["config"]["cooldown"].asInt();
  constexpr int kOwnCooldown = 120;  // the service's, which the saved game keeps

  const struct {
    Place place;
    const char* value;  // null to leave the member out
    const char* uid;
    int cooldown;
  } cases[] = {
      {{"", "seasonVersions"}, nullptr, "p1", kOwnCooldown},
      {{"", "config"}, nullptr, "p1", shippedCooldown},
      {{"", "user"}, nullptr, "", kOwnCooldown},
      {{"", "config"}, "[]", "p1", shippedCooldown},
      {{"config", "maxHeart"}, R"("ten")", "p1", kOwnCooldown},
  };
  for (const auto& row : cases) {
    const Tree own = shipped->clone();
    own->at("user")->add("p1", "uid");
    own->at("config")->add(kOwnCooldown, "cooldown");
    ZrObject* holder = row.place.holderIn(*own);
    if (row.value) {
      holder->add(value(row.value), row.place.key);
    } else {
      holder->remove(row.place.key);
    }
    saveFile::write(saveFile::kGameData, *own);
    manager.loadGameData();

    const GameInfo& config = *manager.getGameInfo();
    EXPECT_EQ(ZrObject::orNull(config.getSeasonVersions()).size(), seasons) << row.place.key;
    EXPECT_EQ((*savedGame())["seasonVersions"].size(), seasons) << row.place.key;
    EXPECT_EQ(config.getMaxHeart(), (*shipped)["config"]["maxHeart"].asInt()) << row.place.key;
    EXPECT_EQ(config.getCooldown(), row.cooldown) << row.place.key;
    EXPECT_EQ(manager.getUserInfo()->getUserId(), row.uid) << row.place.key;
    EXPECT_EQ(game.savedBytes(std::string(saveFile::kGameData) + saveFile::kDamagedSuffix), "");
  }
}
// Whatever stands where a saved file should be is set aside, so that the saves of this run land and last.
class SpoiltSaveTest : public testing::TestWithParam<std::tuple<const char*, support::SpoiltPlace>> {};

TEST_P(SpoiltSaveTest, IsSetAsideAndTheStarsWonAfterLast) {
  const auto& [name, place] = GetParam();
  GameStage game({.online = false});
  place.put(engine::files::writablePath(name));
  ASSERT_TRUE(game.start());
  EXPECT_TRUE(engine::files::isTaken(engine::files::damagedCopy(engine::files::writablePath(name), 0)));

  Seasion& season = *ManagerSeasion::getInstance()->getSeasionByKey(1);
  ObjectLevel& first = *season.getLevelById(1);
  first.setStar(0, 1);
  first.setHasChange(true);
  season.saveLevel(1);
  game.game().saveGameDataToFile();
  EXPECT_TRUE(saveFile::read(engine::files::writablePath(name))) << place.what;
  ASSERT_TRUE(game.restart());
  EXPECT_EQ(ManagerSeasion::getInstance()->getSeasionByKey(1)->getLevelById(1)->getStarByIdx(0), 1);
}

INSTANTIATE_TEST_SUITE_P(Places, SpoiltSaveTest,
                         testing::Combine(testing::Values(saveFile::kGameData, "Seasion1.dat"),
                                          testing::ValuesIn(support::kSpoiltPlaces)),
                         [](const auto& info) {
                           std::string label =
                               std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).what;
                           std::ranges::replace_if(
                               label, [](char c) { return !std::isalnum(c); }, '_');
                           return label;
                         });

// A service that lists more seasons than can be: only those up to the most there can be are fetched, a few
// at a time and each once, and the game still reaches its map.
class LongSeasonListTest : public testing::TestWithParam<int> {};

TEST_P(LongSeasonListTest, OnlySeasonsThatCanBeAreFetchedAFewAtATime) {
  GameStage game;
  const int listed = GetParam();
  constexpr int kShipped = 6;  // the service has these from the bundle
  for (int key = kShipped + 1; key <= listed; ++key)
    game.service()->putSeason(R"({"id":)" + std::to_string(key) + R"(,"version":1,"unlock":99999})");
  ASSERT_TRUE(game.start());

  // The splash screen logs the device in, and the login's versions ask for what the game lacks.
  size_t mostInFlight = 0;
  const auto noteInFlight = [&] {
    mostInFlight =
        std::max(mostInFlight, ApiRequester::getInstance()->countRequestsByKey(RequestKey::GetSeason));
  };
  // Each step of the driven clock waits for what is on its way, noting how much of it is seasons.
  const auto settleNoting = [&] {
    return game.stage().waitUntil([&] { return noteInFlight(), engine::HttpClient::getInstance()->isIdle(); },
                                  60);
  };
  ASSERT_TRUE(game.stage().runUntil(
      [&] { return settleNoting() && !game.game().getUserInfo()->getUserId().empty(); }, 30));
  EXPECT_LE(mostInFlight, ApiRequester::kSeasonsInFlight);
  EXPECT_GE(mostInFlight, size_t{2}) << "they do go side by side";

  std::vector<int> seasons;
  for (const Tree& request : asked(game, "/season/get")) seasons.push_back((*request)["seasonId"].asInt());
  std::ranges::sort(seasons);
  EXPECT_EQ(std::ranges::adjacent_find(seasons), seasons.end()) << "each season once";
  ASSERT_FALSE(seasons.empty());
  EXPECT_GE(seasons.front(), 1);
  EXPECT_EQ(seasons.back(), kMostSeasons);

  size_t seasonFiles = 0;
  for (const auto& file : std::filesystem::directory_iterator(engine::files::writableDirectory()))
    seasonFiles += file.path().filename().string().starts_with("Seasion");
  EXPECT_LE(seasonFiles, size_t{kMostSeasons});
  EXPECT_EQ((*game.game().getGameData())["seasonVersions"].size(), size_t{kMostSeasons});

  ASSERT_TRUE(game.restart());
  EXPECT_EQ(ManagerSeasion::getInstance()->getCountSeasion(), kMostSeasons);
  game.game().gotoMapScreen();
  EXPECT_TRUE(game.runUntilShown<MapScreen>());
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongSeasonListTest, testing::Values(5'000, 20'000, 200'000));

// Hearts.

struct RefillCase {
  const char* name;
  int hearts;
  int cooldown;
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
  data.at("config")->add(5, "maxHeart");
  data.at("config")->add(refill.cooldown, "cooldown");
  data.at("user")->add(refill.hearts, "heart");
  manager.saveGameDataToFile();
  manager.getSetting()->set("updatedAt", static_cast<int>(now() - refill.secondsSinceUpdate));

  manager.loadGameData();
  EXPECT_EQ(manager.getUserInfo()->getHeart(), refill.heartsAfter);
  EXPECT_EQ(manager.getUserInfo()->getTimeUpdatedLast(), now() - refill.timerBehindNow);
  EXPECT_EQ(manager.getSetting()->getAsInt("updatedAt"), now() - refill.timerBehindNow);
}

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

  game.stage().run(59.5);
  EXPECT_EQ(user().getHeart(), 3);
  game.stage().run(1);
  EXPECT_EQ(user().getHeart(), 4);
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
  user().setTimeUpdatedLast(now() + 3600);  // the clock has gone back an hour since

  game.stage().run(59.5);
  EXPECT_EQ(user().getHeart(), 2);
  game.stage().run(1);
  EXPECT_EQ(user().getHeart(), 3);

  manager().getGameInfo()->setCooldown(0);
  game.stage().run(0.1);
  EXPECT_EQ(user().getHeart(), 5);
}

// Replies.

class RepliesTest : public testing::Test {
 protected:
  RepliesTest() {
    EXPECT_TRUE(game.start());
    screen = ProbeScreen::show();
    // Without a network the overlay is put away at once.
    game.setNetwork(true);
  }
  void reply(std::string_view text) { game.game().onApiResponse(0, json(text)); }

  GameStage game{{.online = false}};
  ProbeScreen* screen = nullptr;
};

TEST_F(RepliesTest, ARefusalOnlyHidesTheOverlayAndTellsTheScreen) {
  screen->showLoadding(10);
  reply(R"({"ec":3,"type":108,"gold":999})");
  EXPECT_FALSE(screen->isLoadding());
  EXPECT_THAT(screen->packets, IsEmpty());
  EXPECT_THAT(screen->failures, ElementsAre(RequestKey::BuyTurn));
  EXPECT_NE(game.game().getUserInfo()->getGold(), 999);

  // Any step of a rewarded video that fails is the video's failure.
  reply(R"({"ec":5,"type":112})");
  reply(R"({"ec":0,"type":112})");
  EXPECT_THAT(screen->failures,
              ElementsAre(RequestKey::BuyTurn, RequestKey::MarkVideo, RequestKey::MarkVideo));
}

TEST_F(RepliesTest, GoldRepliesKeepTheGoldAndEndTheWaitUnlessTheRollbackWasNotPaid) {
  screen->showLoadding(10);
  reply(R"({"ec":0,"type":110})");
  EXPECT_TRUE(screen->isLoadding());
  reply(R"({"ec":0,"type":108,"gold":77})");
  EXPECT_FALSE(screen->isLoadding());
  EXPECT_THAT(screen->packets, ElementsAre(110, 108));
  EXPECT_EQ((*game.game().getGameData())["user"]["gold"].asInt(), 77);

  game.game().getUserInfo()->setHeart(2);
  reply(R"({"ec":0,"type":109,"gold":60})");
  EXPECT_EQ(game.game().getUserInfo()->getHeart(), game.game().getGameInfo()->getMaxHeart());
}

// Gold that is not an amount, as a hostile or broken service may send it, would read as none: it costs the
// player nothing.
TEST_F(RepliesTest, GoldOfAnotherKindKeepsThePlayersGold) {
  UserInfo& player = *game.game().getUserInfo();
  game.game().setTypeWatchVideo(TypeWatchVideo::Turns);
  for (const int type : {107, 108, 109, 110, 113}) {
    for (const char* gold : {R"("lots")", "true", "null", "[5]", "{}", "2.5"}) {
      player.setGold(40);
      reply(tarvo::formatText(R"({"ec":0,"type":%d,"gold":%s})", type, gold));
      EXPECT_EQ(player.getGold(), 40) << type << " " << gold;
    }
  }
  reply(R"({"ec":0,"type":108,"gold":12})");
  EXPECT_EQ(player.getGold(), 12);
}

TEST_F(RepliesTest, AVideoRewardWithAWaitPausesTheOffersForThatLong) {
  game.game().setTypeWatchVideo(TypeWatchVideo::Gold);
  reply(R"({"ec":0,"type":113,"gold":35,"wait":30})");
  EXPECT_EQ(game.game().getUserInfo()->getGold(), 35);
  EXPECT_FALSE(game.game().getEnableAds());
  EXPECT_THAT(screen->adsOffers, ElementsAre(false));

  game.stage().run(29.5);
  EXPECT_FALSE(game.game().getEnableAds());
  game.stage().run(1);
  EXPECT_TRUE(game.game().getEnableAds());
  EXPECT_THAT(screen->adsOffers, ElementsAre(false, true));
}

TEST_F(RepliesTest, AnUpdateIsOfferedForANewerVersionByText) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"version":"1.9","link":"https://x.invalid/get"})", false},
      {R"({"version":"1.10","link":"https://x.invalid/get"})", false},
      {R"({"version":"1.9.1","link":""})", false},
      // Only a link makes the offer; the configuration's download address is where it leads.
      {R"({"version":"1.9.1","link":"","download":"https://x.invalid/get"})", false},
      {R"({"version":"1.9.1","link":"https://x.invalid/get"})", true},
  };
  for (const auto& [config, offered] : cases) {
    game.game().getGameInfo()->setVersion("1.9");
    tarvo::PopupManager::getInstanse()->clearPopup();
    game.stage().step(30);
    reply(std::string(R"({"ec":0,"type":101,"config":)") + config + "}");
    game.stage().step();
    EXPECT_EQ(isPopupOpen("Rollback"), offered) << config;
  }
}

TEST_F(RepliesTest, ALoginWhilePlayingLeavesTheSavedGameAlone) {
  const std::string before = game.game().getGameData()->toString();
  reply(R"({"ec":0,"type":101,"user":{"uid":"42","secret":"abc","gold":5,"heart":1,"star":0}})");
  EXPECT_EQ(game.game().getGameData()->toString(), before);
  ASSERT_TRUE(game.game().getGameDataCache());
  EXPECT_EQ(game.game().getUserInfo()->getUserId(), "42");
  EXPECT_THAT(screen->packets, ElementsAre(101));

  // Gold paid since then is not undone when the cache becomes the saved game.
  reply(R"({"ec":0,"type":113,"gold":12})");
  EXPECT_EQ((*game.game().getGameDataCache())["user"]["gold"].asInt(), 12);
}

// The shop, the result popup and the heart-request popup are made by the first reply that fills them.
TEST_F(RepliesTest, RepliesForAKeptPopupThatCannotBeMadeStillReachTheScreen) {
  // A bundle without the popups' pictures.
  engine::files::clearSearchPaths();
  engine::frames::dropAll();
  GameManager& manager = game.game();
  const struct {
    const char* reply;
    std::function<bool()> made;
  } cases[] = {
      {R"({"ec":0,"type":106,"list":[]})", [&] { return manager.getChargePopup() != nullptr; }},
      {R"({"ec":0,"type":115,"list":[{"uid":"2"}]})", [&] { return manager.getResultPopup() != nullptr; }},
      {R"({"ec":0,"type":124,"list":[{"uid":"2"}]})",
       [&] { return manager.getRequestHeartPopup() != nullptr; }},
  };
  for (const auto& c : cases) {
    screen->packets.clear();
    reply(c.reply);
    EXPECT_FALSE(c.made()) << c.reply;
    EXPECT_EQ(screen->packets.size(), 1u) << c.reply;
  }
}

TEST_F(RepliesTest, NewMailIsAnnouncedOnceAndReplacesTheList) {
  game.game().getSetting()->set("fbEnable", 1);
  NotifyManager::getInstance()->add(json(R"({"id":1})"));
  reply(R"({"ec":0,"type":116,"list":[{"id":1},{"id":2},{"id":3}]})");
  EXPECT_EQ(NotifyManager::getInstance()->getCount(), 3);
  EXPECT_EQ(game.shell().actionsOf(tarvo::NativeAction::Vibrate).size(), 1u);
  ASSERT_TRUE(tarvo::PopupManager::getInstanse()->getTopdown());

  game.game().getSetting()->set("fbEnable", 0);
  reply(R"({"ec":0,"type":116,"list":[{"id":9}]})");
  EXPECT_EQ(NotifyManager::getInstance()->getCount(), 3);
}

TEST_F(RepliesTest, AnAccountErrorReachesTheScreenInThePlayersWords) {
  using sdk::AccountError;
  namespace text = tarvo::textKey;
  const std::pair<AccountError, const char*> cases[] = {
      {AccountError::Network, text::kErrorAccountNetwork},
      {AccountError::InvalidUserName, text::kTextValidUserPassword},
      {AccountError::InvalidPassword, text::kTextValidUserPassword},
      {AccountError::Rejected, text::kTextUnknowError},
  };
  tarvo::StorePackage& store = *tarvo::StorePackage::getInstance();
  for (const auto& [error, key] : cases) {
    store.clearEvent();
    game.game().onHandleError(error, "");
    const engine::Shared<tarvo::EventPackage> event = store.getEvent();
    ASSERT_TRUE(event) << key;
    EXPECT_EQ(event->getSystemEvent(), tarvo::SystemEvent::AccountError);
    EXPECT_EQ(event->getData(), tarvo::translate(key));
  }
}

TEST_F(RepliesTest, FriendsProgressWithFewerStarsSendsTheDevicesAndKeepsItsStars) {
  GameManager& manager = game.game();
  ObjectLevel& first = *ManagerSeasion::getInstance()->getSeasionByKey(1)->getLevelById(1);
  first.setStar(0, 1);
  manager.getUserInfo()->setStar(1);
  manager.setUnsaved(true);
  screen->showLoadding(10);

  reply(
      R"({"ec":0,"type":103,"star":0,"progress":[null,{"level":1,"star":[1,1,1],"friends":[{"uid":"2"}]}]})");
  EXPECT_FALSE(manager.isUnsaved());  // the device's progress has been sent
  EXPECT_EQ(first.getCountStarSuccess(), 1);
  EXPECT_EQ(first.getFriendTop()->size(), 1u);
  EXPECT_FALSE(screen->isLoadding());
  EXPECT_THAT(screen->packets, ElementsAre(103));
  EXPECT_TRUE(game.runUntilShown<MapScreen>());
}

// The small operations.

TEST_F(RepliesTest, RemindersPictureAddressesLanguageAndVibration) {
  using tarvo::NativeAction;
  GameManager& manager = game.game();
  support::RecordingShell& shell = game.shell();
  manager.getGameInfo()->setMaxHeart(5);
  manager.getGameInfo()->setCooldown(600);
  shell.actions.clear();
  manager.getUserInfo()->setHeart(5);
  GameManager::remindNotifyHeart();  // full: the old reminder only goes
  manager.getUserInfo()->setHeart(2);
  GameManager::remindNotifyHeart();
  EXPECT_EQ(shell.actionsOf(NativeAction::CancelReminder).size(), 2u);
  const auto reminders = shell.actionsOf(NativeAction::ReminderNewHeart);
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0].first, "1800");

  manager.setUrlConfig(json(R"({"RESOURCE_URL":"https://pictures.invalid/"})"));
  EXPECT_EQ(manager.urlBy("123456789", "", ResouceType::Avatar),
            "https://pictures.invalid/123/456/avatar_123456789");
  EXPECT_EQ(manager.urlBy("1234", "", ResouceType::Picture), "https://pictures.invalid/0/1/1234");

  manager.setLanguage(GameManager::kEnglish);
  manager.changeLanguage();
  EXPECT_EQ(manager.languageId(), "vi");
  EXPECT_EQ(manager.getSetting()->getAsInt("language"), GameManager::kVietnamese);
  manager.changeLanguage();
  EXPECT_EQ(manager.languageId(), "en");

  manager.getSetting()->set("vibrate", false);
  manager.vibrate();
  manager.getSetting()->set("vibrate", true);
  manager.vibrate();
  EXPECT_EQ(shell.actionsOf(NativeAction::Vibrate).size(), 1u);
}

// The shell's events and the app's life.

TEST_F(RepliesTest, ShellEventsGoToTheShownScreenOnly) {
  const std::string contacts = R"({"contacts":[{"name":"A","phone":"1"},{"name":"B"},{"phone":"3"}]})";
  tarvo::NativeUtils::getInstance()->recvNativeData(tarvo::kNativeContacts, contacts.c_str(),
                                                    static_cast<int>(contacts.size()));
  ASSERT_EQ(game.game().getContacts().size(), 2u);
  EXPECT_EQ(game.game().getContacts()[1]->toString(), R"({"ischeck":0,"name":"","phone":"3"})");

  const std::string notAList = R"({"contacts":{"name":"C","phone":"4"}})";
  tarvo::NativeUtils::getInstance()->recvNativeData(tarvo::kNativeContacts, notAList.c_str(),
                                                    static_cast<int>(notAList.size()));
  EXPECT_EQ(game.game().getContacts().size(), 2u);

  const std::string video = R"({"ec":1,"id":3})";
  tarvo::NativeUtils::getInstance()->recvNativeData(tarvo::kNativeVideoResult, video.c_str(),
                                                    static_cast<int>(video.size()));
  EXPECT_THAT(screen->failures, ElementsAre(RequestKey::MarkVideo));
}

TEST_F(RepliesTest, GoingToTheBackgroundTellsTheScreenAndStopsTheFrames) {
  std::vector<std::string> order;
  const auto noted = engine::events::listen(tarvo::eventName::kComeToBackground, [&](const std::any&) {
    order.emplace_back(screen->isBackgroundMode() ? "screen first" : "event first");
  });
  engine::Director::get().enterBackground();
  EXPECT_THAT(order, ElementsAre("event first"));
  EXPECT_TRUE(screen->isBackgroundMode());
  EXPECT_FALSE(engine::Director::get().isAnimating());

  UserInfo& user = *game.game().getUserInfo();
  game.game().getGameInfo()->setCooldown(600);
  user.setHeart(1);
  user.setTimeUpdatedLast(now());
  game.stage().run(3900);  // no frame runs, so no heart comes
  EXPECT_EQ(user.getHeart(), 1);

  engine::Director::get().enterForeground();
  EXPECT_FALSE(screen->isBackgroundMode());
  EXPECT_TRUE(engine::Director::get().isAnimating());
  // The hearts of the time away come all at once, and the next one's wait goes on.
  game.stage().step();
  EXPECT_EQ(user.getHeart(), 7);
  EXPECT_EQ(user.getTimeUpdatedLast(), now() - 300);
}

}  // namespace
}  // namespace kavo
