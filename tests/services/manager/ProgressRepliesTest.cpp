// The player's progress as the service gives it back: no star won on the device is lost to it, and the
// service hears of those it lacks.
#include <gmock/gmock.h>

#include <map>

#include "engine/files/Files.h"
#include "services/api/ApiRequester.h"
#include "services/records/ManagerSeasion.h"
#include "services/storage/SaveFile.h"
#include "support/game/GameStage.h"
#include "support/game/ProbeScreen.h"

namespace kavo {
namespace {

using Levels = std::map<int, service::LocalService::Stars>;

// Sets two copies of one player's progress against each other: stars won offline on the device,
// and stars that the service got another way. The fixture logs in, the test fills both sides and
// asks once for the level data. It then checks that the season records, the service's sum, the
// player's total and the saved files agree. The device's stars are stored with the network off,
// since stars sent early would leave nothing to merge.
struct ProgressCase {
  const char* name;
  Levels device;       // won here and not yet sent
  Levels service;      // sent by another device of the player's
  Levels friendsOnly;  // played by a friend alone
  Levels deviceAfter;
  int serviceStarsAfter;
};

// PrintToStringParamName builds the test's name from this, so a row's name may hold only letters,
// digits and underscores, and no two rows may share one.
void PrintTo(const ProgressCase& row, std::ostream* out) { *out << row.name; }

class ProgressReplyTest : public testing::TestWithParam<ProgressCase> {
 protected:
  // Gives a bool because gtest's ASSERT macros need a void function; the caller asserts on it.
  bool logInConnected() {
    if (!game.start()) return false;
    support::ProbeScreen::show();
    api().getData();
    if (!game.settle()) return false;
    api().login(uid(), "fb-me", "Me", "token");
    return game.settle();
  }
  static ApiRequester& api() { return *ApiRequester::getInstance(); }
  std::string uid() { return game.game().getUserInfo()->getUserId(); }

  /// Every level that holds a star, as the device holds it.
  static Levels starsOnDevice() {
    Levels levels;
    const ManagerSeasion& seasons = *ManagerSeasion::getInstance();
    for (int key = 1; key <= seasons.getCountSeasion(); ++key) {
      for (const auto& level : seasons.getSeasionByKey(key)->getLevels()) {
        const auto& star = level->getStar();
        // A level without a win is left out, so comparing the whole map also finds a win that
        // should not be there.
        if (level->isWin()) levels[level->getId()] = {star[0], star[1], star[2]};
      }
    }
    return levels;
  }

  support::GameStage game;
};

TEST_P(ProgressReplyTest, KeepsEveryStarThatEitherSideHas) {
  const ProgressCase& row = GetParam();
  ASSERT_TRUE(logInConnected());
  ManagerSeasion& seasons = *ManagerSeasion::getInstance();
  game.setNetwork(false);
  for (const auto& [id, stars] : row.device) {
    // storeStars is given no level: it writes to the one selected just before.
    game.game().selectLevel(ManagerSeasion::getNumberSeasionByLevel(id), id);
    game.game().storeStars(stars);
  }
  game.setNetwork(true);
  for (const auto& [id, stars] : row.service) game.service()->addStars(uid(), id, stars);
  if (!row.friendsOnly.empty()) game.service()->addFriend({"fb-an", "An", row.friendsOnly});

  seasons.requestLevelData();
  ASSERT_TRUE(game.settle());

  EXPECT_EQ(starsOnDevice(), row.deviceAfter);
  EXPECT_EQ(game.service()->stars(uid()), row.serviceStarsAfter);
  EXPECT_EQ(game.game().getUserInfo()->getStar(), seasons.getTotalStar());
  // What the files hold is what the next start finds.
  const auto seasonFile = saveFile::read(engine::files::writablePath(saveFile::ofSeason(1)));
  const auto gameData = saveFile::read(engine::files::writablePath(saveFile::kGameData));
  int starsInFile = 0;
  for (const auto& level : (*seasonFile)["levels"].elements()) {
    for (const auto& star : (*level)["star"].elements()) starsInFile += star->asInt() == 1;
  }
  EXPECT_EQ(starsInFile, seasons.getSeasionByKey(1)->getTotalStar());
  EXPECT_EQ((*gameData)["user"]["star"].asInt(), seasons.getTotalStar());
}

// In the first row level 1 joins 1,0,0 and 0,1,1 to three stars and level 2 adds one, so the
// service ends with 4. In the second the friend's third star on level 2 stays the friend's: 3 + 2
// = 5. In the fourth the device has 3 stars against 1: the service gains those and holds 4, but
// its star on level 2 does not come to the device.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressReplyTest,
    testing::Values(
        ProgressCase{"AnotherDeviceMetOtherGoals",
                     {{1, {1, 0, 0}}},
                     {{1, {0, 1, 1}}, {2, {1, 0, 0}}},
                     {},
                     {{1, {1, 1, 1}}, {2, {1, 0, 0}}},
                     4},
        ProgressCase{"AFriendPlayedALevelWonOnlyHere",
                     {{2, {1, 1, 0}}},
                     {{1, {1, 1, 1}}},
                     {{2, {1, 1, 1}}},
                     {{1, {1, 1, 1}}, {2, {1, 1, 0}}},
                     5},
        ProgressCase{"TheServiceNeverHeardOfALevelWonHere",
                     {{3, {0, 0, 1}}},
                     {{1, {1, 1, 1}}},
                     {},
                     {{1, {1, 1, 1}}, {3, {0, 0, 1}}},
                     4},
        ProgressCase{
            "TheServiceKnowsFewerStarsInAll", {{1, {1, 1, 1}}}, {{2, {1, 0, 0}}}, {}, {{1, {1, 1, 1}}}, 4},
        ProgressCase{"BothHoldTheSame", {{1, {1, 0, 1}}}, {{1, {1, 0, 1}}}, {}, {{1, {1, 0, 1}}}, 2}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace kavo
