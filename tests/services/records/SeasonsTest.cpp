/*
 * Walks seasons of levels through their stored and in-memory forms: an enciphered file is read
 * into Seasion objects that the ManagerSeasion singleton holds, and changes go back to that file,
 * to the game data and to the service. Most tests begin with load(), which writes the file,
 * registers the season and reads it, and they end by comparing savedText() or the objects with
 * what must have survived. The rule they guard above all is that stars the player has won outlast
 * damaged files, new editions and partial progress.
 */
#include "engine/files/SetAside.h"
#include "framework/core/BuildConfig.h"
#include "services/ServicesFixture.h"
#include "services/records/ManagerSeasion.h"
#include "services/storage/Resource.h"
#include "services/util/GamePictures.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class Seasons : public ServicesFixture {
 protected:
  // The season is registered first and then fetched back by its key, so the object that reads the
  // file is the one the manager hands out. The reference returned is to that object too.
  Seasion& load(int key, const std::string& text) {
    putFile(saveFile::ofSeason(key), enciphered(text));
    seasons.addSeasion(key, Seasion::create(key));
    seasons.getSeasionByKey(key)->loadSeasionFromFile();
    return *seasons.getSeasionByKey(key);
  }
  static std::string savedText(int key) {
    return tarvo::decrypted(savedBytes(saveFile::ofSeason(key)), tarvo::buildConfig().gameDataKey);
  }

  ManagerSeasion& seasons = *ManagerSeasion::getInstance();
};

TEST_F(Seasons, ALevelRecordIsReadWhole) {
  const Seasion& season = load(2, R"({"unlock":20,"version":3,"levelFrom":16,"levelTo":30,"levels":[
      {"id":16,"seasonId":2,"gameId":"9pool;0","display":"XVI","x":12.5,"y":40,"star":[1,0,1,1],"balls":"1,9",
       "stars":"[{\"ruleId\":2,\"params\":[9,6]},{\"ruleId\":7}]","state":"AAA=","turn":8,"friends":[{}],
       "isChange":true}]})");

  EXPECT_EQ(std::tuple(season.getStarUnlock(), season.getVersionResource(), season.getlevelFrom(),
                       season.getlevelTo(), season.getTotalStar()),
            std::tuple(20, 3, 16, 30, 2));
  const ObjectLevel& level = *season.getLevelById(16);
  EXPECT_EQ(std::tuple(level.getSeasonId(), level.getTitle(), level.getMap(), level.getTurn(),
                       level.getHasChange()),
            std::tuple(2, "XVI", "AAA=", 8, true));
  EXPECT_EQ(level.getPosision(), (engine::Vec2{12.5, 40}));
  // The record lists four stars but a level keeps three, which is why the season's total above is
  // 2 (1+0+1) and not 3.
  EXPECT_THAT(level.getStar(), ElementsAre(1, 0, 1));
  EXPECT_EQ(level.getFriendTop()->size(), 1u);
  ASSERT_EQ(level.getRules().size(), 2u);
  EXPECT_EQ(level.getRules()[0]->intParam(1), 6);
  // The second rule has no params and is still made. It takes its game from the level, without the
  // ";0" that followed the name.
  EXPECT_EQ(level.getRules()[1]->getGameId(), "9pool");
}

// The number after the game's separator is the guide: "8pool;0" gives 0, while "8pool" and
// "9pool;" have no number and give 1. Ball texts skip empty parts, so " 1,,2-3.4" gives four
// numbers, whereas "1-2-3" gives only its first.
TEST(ObjectLevel, GameAndBallTextsAreSplitAtTheirOwnSeparators) {
  const struct {
    const char* game;
    const char* balls;
    const char* expectedGame;
    int guide;
    std::vector<int> expectedBalls;
  } cases[] = {
      {"8pool", "1,2 3", "8pool", 1, {1, 2, 3}},
      {"8pool;0", " 1,,2-3.4", "8pool", 0, {1, 2, 3, 4}},
      {" free, 0", "1-2-3", "free", 0, {1}},
      {"9pool;", "", "9pool", 1, {}},
  };
  for (const auto& row : cases) {
    const auto balls = engine::make<tarvo::ZrObject>(std::string(row.balls));
    const auto level =
        ObjectLevel::create(1, 1, row.game, "", {}, nullptr, balls.get(), nullptr, "", 0, nullptr);
    EXPECT_EQ(std::tuple(level->getGameId(), level->getIsTia(), level->getballNeedEat()),
              std::tuple(row.expectedGame, row.guide, row.expectedBalls));
  }
}

TEST_F(Seasons, AMissingOrDamagedFileGivesWayToTheShippedOne) {
  const std::string shipped = engine::files::read("Seasion1.dat").value();
  const auto season = Seasion::create(1);
  season->loadSeasionFromFile();
  EXPECT_EQ(savedBytes("Seasion1.dat"), shipped);

  // The first three cannot be deciphered into a season at all. The last three are properly
  // enciphered JSON but hold no usable levels: a list at the top, a number for the levels, and an
  // empty list.
  const std::string damages[] = {
      std::string(),     shipped.substr(0, 40),         std::string("\xff\0noise", 7),
      enciphered("[1]"), enciphered(R"({"levels":3})"), enciphered(R"({"levels":[]})")};
  for (const std::string& damaged : damages) {
    putFile("Seasion1.dat", damaged);
    const auto again = Seasion::create(1);
    again->loadSeasionFromFile();
    EXPECT_GT(again->getCountLevel(), 0);
    EXPECT_EQ(savedBytes("Seasion1.dat"), shipped);
    EXPECT_EQ(savedBytes("Seasion1.dat.damaged"), damaged);
  }
  // The earlier damages are kept too, each a number older, as far as the copies go.
  for (int age = 1; age <= engine::files::kEarlierDamagedCopies; ++age) {
    EXPECT_EQ(savedBytes(engine::files::damagedCopy("Seasion1.dat", age)),
              damages[std::size(damages) - 1 - age])
        << age;
  }

  EXPECT_FALSE(load(99, "noise").isUnlock());
  // Entries of the wrong kind are not dropped: a number, a null and an object with ill-typed
  // fields still count as three levels.
  EXPECT_EQ(load(1, R"({"levels":[7,null,{"id":{},"star":"x","stars":[1],"balls":[]}]})").getCountLevel(), 3);
}

TEST_F(Seasons, WonStarsReachTheSeasonFileTheGameDataAndTheService) {
  logIn();
  gameData = json(R"({"user":{}})");
  load(1, R"({"levels":[{"id":1,"star":[1,0,0]}]})");
  Seasion& season = load(2, R"({"levels":[{"id":16}]})");
  // Setting stars does not mark the level as changed, so the first saveLevel() below leaves the
  // file as it was.
  season.getLevelById(16)->setStarByObject(json("[1,0,1]").get());

  season.saveLevel(16);
  EXPECT_EQ(savedText(2), R"({"levels":[{"id":16}]})") << "the level is not marked as changed";

  season.getLevelById(16)->setHasChange(true);
  season.saveLevel(16);
  reply();
  EXPECT_EQ(savedText(2), R"({"levels":[{"id":16,"isChange":true,"star":[1,0,1]}]})");
  // The game data holds the sum over both seasons, 1 from level 1 and 2 from level 16, while the
  // service has been told of level 16 alone and counts 2.
  EXPECT_EQ((*saveFile::read(engine::files::writablePath("infouser.dat")))["user"]["star"].asInt(), 3);
  // One request after two calls of saveLevel(): the call for the unmarked level sent nothing.
  EXPECT_EQ(server->history("/user/save").size(), 1u);
  EXPECT_EQ(server->stars(uid()), 2);
}

TEST_F(Seasons, ANewEditionKeepsTheStarsOfEachLevel) {
  load(1, R"({"levels":[{"id":1,"star":[1,1,0]}]})");

  // The edition replaces the season's fields and the order of its levels, but not its stars. Level
  // 1 keeps [1,1,0], which the edition does not mention, and level 2 loses the edition's own
  // [0,0,1] because the player held none there. Its isChange is also put back to 0.
  seasons.updateSeasion(json(R"({"id":1,"version":2,"unlock":0,"background":{"id":5,"version":1},
      "levels":[{"id":2,"star":[0,0,1],"isChange":1},{"id":1,"friends":[{}]}]})")
                            .get(),
                        true);

  EXPECT_EQ(savedText(1),
            R"({"background":{"id":5,"version":1},"levels":[)"
            R"({"friends":[],"id":2,"isChange":1,"star":[]},)"
            R"({"friends":[{}],"id":1,"isChange":0,"star":[1,1,0]}],"line":null,"unlock":0,"version":2})");
  EXPECT_EQ(getBackGroupTable(1), "table_capdo1.png");
  // The table's picture is used only once a file for background 5 exists; until then the name of a
  // bundled table is returned.
  ASSERT_TRUE(engine::Image(2, 2).savePng(Resource::pathById(5)));
  EXPECT_EQ(getBackGroupTable(1), Resource::pathById(5));

  // One edition has no levels and the other no id. Neither may wipe the stars or add a season.
  // Level 1 is now at index 1, since the edition listed it second.
  for (const char* incomplete : {R"({"id":1,"version":3})", "{}"})
    seasons.updateSeasion(json(incomplete).get(), true);
  EXPECT_EQ((*json(savedText(1)))["levels"][1]["star"].toString(), "[1,1,0]");
  EXPECT_EQ(seasons.getCountSeasion(), 1);

  seasons.updateSeasion(json(R"({"id":9,"levels":[{"id":121}]})").get(), true);
  EXPECT_EQ(seasons.getSeasionByLevel(121)->getCountLevel(), 1);
  EXPECT_EQ(getBackGroupTable(9), "table_capdo6.png");
}

// Each expected text lists the levels in their final order as id:stars. The held stars always sum
// to 3, so a star lost, doubled or taken from the service shows in the total as well. A level
// listed twice gets its stars on the first copy only, and a won level that the edition leaves out
// is put back in its place.
TEST_F(Seasons, AnEditionFromTheServiceMovesNoStarAndLosesNone) {
  const char* held = R"({"levels":[{"id":1,"star":[1,1,0],"state":"A"},{"id":2,"star":[0,0,1],"state":"A"},
      {"id":3,"state":"A"}]})";
  const struct {
    const char* name;
    const char* levels;  // of the edition
    const char* expected;
  } cases[] = {
      {"the same levels", R"([{"id":1},{"id":2},{"id":3}])", "1:110 2:001 3:000"},
      {"in another order", R"([{"id":3},{"id":2},{"id":1}])", "3:000 2:001 1:110"},
      {"without the first level", R"([{"id":2},{"id":3}])", "1:110 2:001 3:000"},
      {"without a won level between", R"([{"id":1},{"id":3}])", "1:110 2:001 3:000"},
      {"with a level more", R"([{"id":1},{"id":2},{"id":3},{"id":4}])", "1:110 2:001 3:000 4:000"},
      {"with a level twice", R"([{"id":1},{"id":1},{"id":2},{"id":3}])", "1:110 1:000 2:001 3:000"},
      {"with its own stars", R"([{"id":1,"star":[0,0,0]},{"id":2,"star":[1,1,1]},{"id":3}])",
       "1:110 2:001 3:000"},
      {"with no levels", "[]", "1:110 2:001 3:000"},
      {"with levels that are no list", R"({"id":1})", "1:110 2:001 3:000"},
  };
  const auto starsOf = [](const Seasion& season) {
    std::string text;
    for (const auto& level : season.getLevels()) {
      text += (text.empty() ? "" : " ") + std::to_string(level->getId()) + ":";
      for (const int star : level->getStar()) text += std::to_string(star);
    }
    return text;
  };
  logIn();
  for (const auto& row : cases) {
    // The held season is loaded anew for each row, so that no row starts from the edition before
    // it.
    load(1, held);
    server->putSeason(std::string(R"({"id":1,"unlock":0,"levels":)") + row.levels + "}");
    api.getSeasion(1);
    seasons.updateSeasion(&reply(), true);

    EXPECT_EQ(starsOf(*seasons.getSeasionByKey(1)), row.expected) << row.name;
    EXPECT_EQ(seasons.getSeasionByKey(1)->getTotalStar(), 3) << row.name;
    // A fresh object reads the file, which shows that the merged stars were written and not just
    // held in memory.
    const auto again = Seasion::create(1);
    again->loadSeasionFromFile();
    EXPECT_EQ(starsOf(*again), row.expected) << row.name << ", as the next start reads it";
  }

  // A season that the game does not hold is not made from an edition without levels.
  server->putSeason(R"({"id":7,"unlock":0,"levels":[]})");
  api.getSeasion(7);
  seasons.updateSeasion(&reply(), true);
  EXPECT_EQ(seasons.getSeasionByKey(7), nullptr);
  EXPECT_EQ(savedBytes("Seasion7.dat"), "");
}

TEST_F(Seasons, ProgressBringsFriendsAlwaysAndStarsOnlyWhenAsked) {
  Seasion& season = load(1, R"({"levels":[{"id":1,"star":[1,0,0]}]})");
  // This reference is used through all the updates below, so updateLevel() has to change the level
  // in place and not replace it.
  const ObjectLevel& level = *season.getLevelById(1);
  const Tree progress = json(R"({"level":1,"star":[1,1,1],"friends":[{"uid":"2"}]})");

  season.updateLevel(progress.get(), false);
  EXPECT_EQ(level.getCountStarSuccess(), 1);
  EXPECT_EQ(level.getFriendTop()->size(), 1u);

  season.updateLevel(progress.get(), true);
  // Progress without a star field leaves the three stars alone even when stars are asked for, but
  // its empty friends list does replace the old one.
  season.updateLevel(json(R"({"level":1,"friends":[]})").get(), true);
  seasons.updateSeasion(progress.get(), false);
  EXPECT_EQ(seasons.getTotalStar(), 3);
  EXPECT_EQ(savedText(1), R"({"levels":[{"friends":[],"id":1,"star":[1,1,1]}]})");

  seasons.resetFriend();
  // A reset leaves no list at all, unlike the empty list that progress can bring.
  EXPECT_EQ(level.getFriendTop(), nullptr);
}

// The current level follows the last level won, here 15 although level 1 has no star. The step
// into season 2 needs the user's own star count to reach its unlock of 2, and level 16 to have a
// map; the seasons' total stays at 1 throughout.
TEST_F(Seasons, TheCurrentLevelStopsAtALockedSeason) {
  EXPECT_EQ(seasons.getLevelCurentUser(), 0);
  Seasion& first = load(1, R"({"levels":[{"id":1,"state":"A"},{"id":15}]})");
  Seasion& second = load(2, R"({"unlock":2,"levels":[{"id":16,"state":"A"}]})");
  EXPECT_EQ(seasons.getLevelCurentUser(), 1);

  first.getLevelById(15)->setStar(0, 1);
  user->setStar(1);
  EXPECT_EQ(seasons.getLevelCurentUser(), 15);
  user->setStar(2);
  EXPECT_EQ(seasons.getLevelCurentUser(), 16);
  second.getLevelById(16)->setMap("");
  EXPECT_EQ(seasons.getLevelCurentUser(), 15) << "its racks have not arrived";
}

}  // namespace
}  // namespace kavo
