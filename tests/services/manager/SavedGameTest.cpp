// The saved game in the whole game: damaged files, logins of the wrong kind or shape, and long season lists.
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
using testing::UnorderedElementsAre;
using namespace managertest;

// Season 1 is given one played level, [1,1,0], beside a save that can't be parsed. At the start
// the bad file moves to a name with the damaged suffix, and the player's total is counted again
// from the season: 1 + 1 + 0 = 2 stars, with level 2 the current one.
TEST(SavedGame, ADamagedFileIsSetAsideAndTheSeasonsStarsStillCount) {
  GameStage game({.online = false});
  game.putFile(saveFile::kGameData, "no game in here");
  const Tree season = saveFile::read(engine::files::resolve("data/Seasion1.dat"));
  ASSERT_TRUE(season);
  // The typed zero asks for the first element by index; a bare 0 could also be read as a null key.
  season->at("levels")->at(size_t{0})->add(ZrObject::list({1, 1, 0}), "star");
  // Both files must lie in place before start(), which is when the game loads them.
  saveFile::write(saveFile::ofSeason(1), *season);

  ASSERT_TRUE(game.start());
  EXPECT_EQ(game.savedBytes(std::string(saveFile::kGameData) + saveFile::kDamagedSuffix), "no game in here");
  const ZrObject& data = *game.game().getGameData();
  EXPECT_TRUE(data["user"].isMap());
  EXPECT_EQ(game.game().getUserInfo()->getStar(), 2);
  EXPECT_EQ(game.game().getCurrentLevel(), 2);
  // Read back from the disk, so the recounted total has to be in the new file and not only in
  // memory.
  const Tree saved = GameManager::readFileToObject(engine::files::writablePath(saveFile::kGameData));
  EXPECT_EQ((*saved)["user"]["star"].asInt(), 2);
}

// A reply is taken whole or not at all. One has no user, one has a user that is a number, and one
// carries a user beside a nonzero ec. None may change the data in memory or the file.
TEST(SavedGame, PlayerDataWithoutAPlayerIsIgnored) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  const std::string before = game.game().getGameData()->toString();
  const std::string bytes = game.savedBytes(saveFile::kGameData);

  // The first reply holds a well-formed config. Its cooldown of 1 must not slip in when the user
  // is absent, which is why the cooldown is still checked to be 300 after the loop.
  for (const char* reply : {R"({"ec":0,"config":{"cooldown":1,"maxHeart":1}})", R"({"ec":0,"user":7})",
                            R"({"ec":3,"user":{"uid":"x"}})"}) {
    game.game().updateGameData(json(reply), true);
    EXPECT_EQ(game.game().getGameData()->toString(), before) << reply;
  }
  EXPECT_EQ(game.savedBytes(saveFile::kGameData), bytes);
  EXPECT_EQ(game.game().getGameInfo()->getCooldown(), 300);
}

// The device holds 2 stars while the reply for the same player claims 0 stars and 1 heart. The
// device's values stand and go out in one save. The reply's season versions [3,1,1] are held
// against the device's [3,2]: season 1 agrees, season 2 differs and season 3 is unknown, so 2 and
// 3 are fetched.
TEST(SavedGame, ALoginThatKnowsFewerStarsIsToldOfTheDevicesAndNewSeasonsAreFetched) {
  GameStage game;
  ASSERT_TRUE(game.start());
  ProbeScreen::show();
  ApiRequester::getInstance()->getData();
  ASSERT_TRUE(loggedIn(game));
  // The start and first login may have made requests of their own, so the checks below look only
  // at what comes after these counts.
  const size_t savesBefore = game.service()->history("/user/save").size();
  const size_t seasonsBefore = game.service()->history("/season/get").size();
  GameManager& manager = game.game();
  ObjectLevel* first = ManagerSeasion::getInstance()->getSeasionByKey(1)->getLevelById(1);
  first->setStar(0, 1);
  first->setStar(2, 1);
  // The total is set to match the level's stars, 1 + 0 + 1 = 2.
  manager.getUserInfo()->setStar(2);
  // The record and the raw game data each hold a version list, and the two are kept the same here.
  manager.getGameInfo()->setSeasonVersions(ZrObject::list({3, 2}));
  manager.getGameData()->add(ZrObject::list({3, 2}), "seasonVersions");

  // The reply must name the player already logged in, with their own secret, so that it reads as
  // an older state of that player and not as somebody else.
  const std::string uid = game.service()->playerOf("test-device");
  const std::string secret = manager.getUserInfo()->getSecretToken();
  const auto reply = json(R"({"ec":0,"type":101,"seasonVersions":[3,1,1],"user":{"uid":")" + uid +
                          R"(","secret":")" + secret + R"(","star":0,"heart":1}})");
  manager.updateGameData(reply, false);
  // The save and the season requests are answered before they are counted.
  ASSERT_TRUE(game.settle());

  EXPECT_EQ((*manager.getGameData())["user"]["star"].asInt(), 2);
  EXPECT_EQ(manager.getUserInfo()->getHeart(), 10);  // the device's, not the service's
  const auto saves = asked(game, "/user/save");
  ASSERT_EQ(saves.size(), savesBefore + 1);
  EXPECT_EQ((*saves.back())["star"].asInt(), 2);
  // The levels travel as JSON text inside the request's JSON, so they are parsed a second time.
  EXPECT_EQ((*json((*saves.back())["levels"].asString()))[size_t{0}]["star"].toString(), "[1,0,1]");
  const auto fetched = asked(game, "/season/get");
  std::vector<int> seasons;
  for (size_t i = seasonsBefore; i < fetched.size(); ++i)
    seasons.push_back((*fetched[i])["seasonId"].asInt());
  EXPECT_THAT(seasons, UnorderedElementsAre(2, 3));  // the two requests race each other
}

/// What the service answers to the device's login, as it comes, before the game has taken it.
Tree serviceLoginReply(GameStage& game) {
  // Takes the game's place as the delegate and keeps the answer, so nothing is applied to the
  // game.
  struct : ApiDelegate {
    void onApiResponse(int, Tree answer) override { reply = std::move(answer); }
    Tree reply;
  } recorder;
  ApiRequester& api = *ApiRequester::getInstance();
  api.setApiDelegate(&recorder);
  api.getData();
  // An EXPECT and not an ASSERT: the function returns a value, and the delegate has to be put back
  // even when this fails.
  EXPECT_TRUE(game.settle());
  // The recorder lives on this stack frame, so the requester must stop pointing at it before the
  // return.
  api.setApiDelegate(&game.game());
  return recorder.reply;
}

/// Where a case changes the player data: a member of one of its parts, or a part itself.
struct Place {
  // Tested by its first character, so it may be empty but never null.
  const char* part;  // empty for the data itself
  const char* key;

  // Gives the object that holds the key, for adding or removing it; only the part has to exist,
  // not the key.
  ZrObject* holderIn(ZrObject& data) const { return *part ? data.at(part) : &data; }
  std::string valueIn(const ZrObject& data) const { return (*part ? data[part] : data)[key].toString(); }
};

/// A value from its JSON, which may be of any kind.
Tree value(const std::string& text) { return json(R"({"v":)" + text + "}")->at("v"); }

// Read from the disk on each call, so a test sees what was written and not what the game holds in
// memory.
Tree savedGame() { return GameManager::readFileToObject(engine::files::writablePath(saveFile::kGameData)); }

// A true login reply is caught once, then each case spoils one place in a copy of it and hands
// that to the game. The spoilt member must keep its earlier value in memory and on disk, and the
// maximum and the count of hearts must hold too.
TEST(SavedGame, AValueOfTheWrongKindInALoginKeepsWhatWasThere) {
  GameStage game;
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(loggedIn(game));
  ASSERT_TRUE(game.shown<SplashScreen>());
  GameManager& manager = game.game();
  const Tree reply = serviceLoginReply(game);
  ASSERT_TRUE(reply);
  const int maxHeart = manager.getGameInfo()->getMaxHeart();
  // With a maximum of zero, the checks below would also pass for a config that was never read.
  ASSERT_GT(maxHeart, 0);

  // Each case pairs a place with the JSON put there; a null takes the member out instead.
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
    // A fresh copy each time, so that a reply differs from the true one in one place and the
    // faults don't pile up.
    const Tree changed = reply->clone();
    if (wrong) {
      place.holderIn(*changed)->add(value(wrong), place.key);
    } else {
      place.holderIn(*changed)->remove(place.key);
    }
    // Passed straight to the delegate method, as if the answer had just arrived, without a
    // request.
    manager.onApiResponse(0, changed);

    EXPECT_EQ(place.valueIn(*manager.getGameData()), before) << place.key;
    EXPECT_EQ(place.valueIn(*savedGame()), before) << place.key;
    EXPECT_EQ(manager.getGameInfo()->getMaxHeart(), maxHeart) << place.key;
    // The hearts are full at this point, so they are compared with the maximum; a maximum misread
    // from a text would show here as well.
    EXPECT_EQ(manager.getUserInfo()->getHeart(), maxHeart) << place.key;
  }

  // A login while playing goes to the records at once, and to the saved game at the next title.
  ProbeScreen::show();
  const Tree changed = reply->clone();
  changed->at("config")->add("ten", "maxHeart");
  manager.onApiResponse(0, changed);
  EXPECT_EQ(manager.getGameInfo()->getMaxHeart(), maxHeart);
  // Both the record and the cached data are checked, since the text could be refused by one and
  // still be kept in the other.
  EXPECT_EQ((*manager.getGameDataCache())["config"]["maxHeart"].asInt(), maxHeart);
}

// Each case saves the shipped game with a player p1 and a cooldown of 120, spoils one place and
// loads it. A part that is absent or of the wrong kind is replaced as a whole, so the cooldown
// returns to the shipped one. A single wrong member is replaced alone: with maxHeart as "ten" the
// cooldown stays 120.
TEST(SavedGame, ASavedGameThatLacksAPartHasItFromTheShippedOne) {
  GameStage game({.online = false});
  ASSERT_TRUE(game.start());
  GameManager& manager = game.game();
  const Tree shipped = saveFile::read(engine::files::resolve("data/infouser.dat"));
  ASSERT_TRUE(shipped);
  const size_t seasons = (*shipped)["seasonVersions"].size();
  ASSERT_GT(seasons, 0u);
  const int shippedCooldown = (*shipped)["config"]["cooldown"].asInt();
  // It has to differ from the shipped cooldown, or the cases could not tell which of the two was
  // kept.
  constexpr int kOwnCooldown = 120;  // the service's, which the saved game keeps

  // The uid and the cooldown are what is expected after loading, and show which parts survived
  // from the saved game.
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
    // Writing and loading again in the same running game stands in for a restart between the
    // cases.
    saveFile::write(saveFile::kGameData, *own);
    manager.loadGameData();

    const GameInfo& config = *manager.getGameInfo();
    EXPECT_EQ(ZrObject::orNull(config.getSeasonVersions()).size(), seasons) << row.place.key;
    EXPECT_EQ((*savedGame())["seasonVersions"].size(), seasons) << row.place.key;
    EXPECT_EQ(config.getMaxHeart(), (*shipped)["config"]["maxHeart"].asInt()) << row.place.key;
    EXPECT_EQ(config.getCooldown(), row.cooldown) << row.place.key;
    EXPECT_EQ(manager.getUserInfo()->getUserId(), row.uid) << row.place.key;
    // A file that can be read but lacks something is mended in place, so no damaged copy is made.
    EXPECT_EQ(game.savedBytes(std::string(saveFile::kGameData) + saveFile::kDamagedSuffix), "");
  }
}
// Whatever stands where a saved file should be is set aside, so that the saves of this run land and last.
class SpoiltSaveTest : public testing::TestWithParam<std::tuple<const char*, support::SpoiltPlace>> {};

// Something that is no proper save stands at the path when the game starts. It must be moved away,
// a star won afterwards must reach the disk, and a second start must find it.
TEST_P(SpoiltSaveTest, IsSetAsideAndTheStarsWonAfterLast) {
  const auto& [name, place] = GetParam();
  GameStage game({.online = false});
  place.put(engine::files::writablePath(name));
  ASSERT_TRUE(game.start());
  // Index 0 is the first name used for a damaged copy. Only its being taken is checked, as what
  // was set aside need not be a readable file.
  EXPECT_TRUE(engine::files::isTaken(engine::files::damagedCopy(engine::files::writablePath(name), 0)));

  Seasion& season = *ManagerSeasion::getInstance()->getSeasionByKey(1);
  ObjectLevel& first = *season.getLevelById(1);
  first.setStar(0, 1);
  first.setHasChange(true);
  season.saveLevel(1);
  // Season and game data are separate files, and either may be the spoilt one, so both are saved.
  game.game().saveGameDataToFile();
  EXPECT_TRUE(saveFile::read(engine::files::writablePath(name))) << place.what;
  // The restart makes the star come from the disk and not from the records in memory.
  ASSERT_TRUE(game.restart());
  EXPECT_EQ(ManagerSeasion::getInstance()->getSeasionByKey(1)->getLevelById(1)->getStarByIdx(0), 1);
}

// Both file names are tried with every spoilt place.
INSTANTIATE_TEST_SUITE_P(Places, SpoiltSaveTest,
                         testing::Combine(testing::Values(saveFile::kGameData, "Seasion1.dat"),
                                          testing::ValuesIn(support::kSpoiltPlaces)),
                         [](const auto& info) {
                           // A test name may hold only letters, digits and underscores, so the dot
                           // in "Seasion1.dat" becomes an underscore.
                           std::string label =
                               std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).what;
                           std::ranges::replace_if(
                               label, [](char c) { return !std::isalnum(c); }, '_');
                           return label;
                         });

// A service that lists more seasons than can be: only those up to the most there can be are fetched, a few
// at a time and each once, and the game still reaches its map.
class LongSeasonListTest : public testing::TestWithParam<int> {};

// The service lists thousands of seasons, and the login sets off the fetching. The test watches
// how many requests run at once, which seasons were asked for, and what was kept in memory and on
// disk.
TEST_P(LongSeasonListTest, OnlySeasonsThatCanBeAreFetchedAFewAtATime) {
  GameStage game;
  const int listed = GetParam();
  constexpr int kShipped = 6;  // the service has these from the bundle
  // Stocked before the start, since the login follows from it. A length of 5,000 adds seasons 7 to
  // 5,000.
  for (int key = kShipped + 1; key <= listed; ++key)
    game.service()->putSeason(R"({"id":)" + std::to_string(key) + R"(,"version":1,"unlock":99999})");
  ASSERT_TRUE(game.start());

  // The splash screen logs the device in, and the login's versions ask for what the game lacks.
  size_t mostInFlight = 0;
  // Keeps the highest count seen, so it has to be called often while the requests run.
  const auto noteInFlight = [&] {
    mostInFlight =
        std::max(mostInFlight, ApiRequester::getInstance()->countRequestsByKey(RequestKey::GetSeason));
  };
  // Each step of the driven clock waits for what is on its way, noting how much of it is seasons.
  const auto settleNoting = [&] {
    // The comma operator notes the count on each poll and then gives the idle state as the answer.
    return game.stage().waitUntil([&] { return noteInFlight(), engine::HttpClient::getInstance()->isIdle(); },
                                  60);
  };
  // Being idle is not enough, as the client is also idle before the login; a user id shows that
  // the login was taken.
  ASSERT_TRUE(game.stage().runUntil(
      [&] { return settleNoting() && !game.game().getUserInfo()->getUserId().empty(); }, 30));
  EXPECT_LE(mostInFlight, ApiRequester::kSeasonsInFlight);
  // Without this lower bound, fetching one season after another would pass as well.
  EXPECT_GE(mostInFlight, size_t{2}) << "they do go side by side";

  std::vector<int> seasons;
  for (const Tree& request : asked(game, "/season/get")) seasons.push_back((*request)["seasonId"].asInt());
  // Sorting puts duplicates side by side for adjacent_find, and the smallest and largest ids at
  // the ends.
  std::ranges::sort(seasons);
  EXPECT_EQ(std::ranges::adjacent_find(seasons), seasons.end()) << "each season once";
  ASSERT_FALSE(seasons.empty());
  EXPECT_GE(seasons.front(), 1);
  // An exact match: the fetching goes past the limit no more than it stops short of it.
  EXPECT_EQ(seasons.back(), kMostSeasons);

  size_t seasonFiles = 0;
  // Each comparison adds 0 or 1, so this counts the files whose names begin with the prefix.
  for (const auto& file : std::filesystem::directory_iterator(engine::files::writableDirectory()))
    seasonFiles += file.path().filename().string().starts_with("Seasion");
  EXPECT_LE(seasonFiles, size_t{kMostSeasons});
  EXPECT_EQ((*game.game().getGameData())["seasonVersions"].size(), size_t{kMostSeasons});

  // The limit has to hold for what is loaded from the disk too, and the map must still open with
  // that many seasons.
  ASSERT_TRUE(game.restart());
  EXPECT_EQ(ManagerSeasion::getInstance()->getCountSeasion(), kMostSeasons);
  game.game().gotoMapScreen();
  EXPECT_TRUE(game.runUntilShown<MapScreen>());
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongSeasonListTest, testing::Values(5'000, 20'000, 200'000));

// Hearts.

}  // namespace
}  // namespace kavo
