/*
 * Sets up a game with a small season of its own and plays its levels through the screen, as a
 * finger would. The constructor writes the encrypted season before it starts the game; open() then
 * brings up one of the levels, the aiming and striking methods act on the screen shown, and
 * leaveTable() goes back to the map.
 */
#include "table/level/LevelTable.h"

#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/Format.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/api/ApiRequester.h"
#include "services/records/UserInfo.h"

namespace kavo {
namespace {

// The origin is the table's middle and kTableWidth its long side, along y: the corner is half of
// it up and a quarter across.
constexpr RealVector kTopRightPocket{LevelTable::kTableWidth / 4, LevelTable::kTableWidth / 2, 0};
/// From ball 1 towards that pocket.
const RealVector kToPocket = vec_unit(RealVector{1, 2, 0});

// The cue ball, ball 1 and the pocket are in line, 0.6 and then 0.3 apart, so a straight shot pots
// ball 1. Ball 2 is on that line too, since its y is also twice its x.
BoardStateCode rack() {
  BoardState state;
  state.positions[1] = kTopRightPocket - kToPocket * 0.3;
  state.positions[kCueBall] = state.positions[1] - kToPocket * 0.6;
  state.positions[2] = {-0.3, -0.6, 0};
  return encodeBoardState(state);
}

// `goals` lands inside a quoted JSON string, so its own quotes must come already escaped.
std::string level(int id, const char* balls, int turns, const char* goals) {
  return tarvo::formatText(
      R"({"id":%d,"seasonId":1,"gameId":"free","display":"%d","x":100,"y":100,"star":[0,0,0],"balls":"%s",)"
      R"("stars":"%s","state":"%s","turn":%d})",
      id, id, balls, goals, rack(), turns);
}

std::string season() {
  const std::string potOne = R"([{\"ruleId\":2,\"params\":[1,0]},{\"ruleId\":7}])";
  const std::string clear = R"([{\"ruleId\":7}])";
  const std::string marked =
      R"([{\"ruleId\":3,\"params\":[2,\"0.1 0.2\"]},{\"ruleId\":6,\"params\":[\"-0.2 -0.3 120\",0,120]},)"
      R"({\"ruleId\":2,\"params\":[1,0]}])";
  return R"({"unlock":0,"version":1,"levelFrom":1,"levelTo":15,"levels":[)" +
         level(kTwoBalls, "1,2", 6, potOne.c_str()) + "," + level(kOneBall, "1", 2, clear.c_str()) + "," +
         level(kLastTurn, "1,2", 1, potOne.c_str()) + "," + level(kMarkedGoals, "1,2", 6, marked.c_str()) +
         "]}";
}

}  // namespace

LevelTable::LevelTable(support::GameStage::Options options)
    : game(options), stage(game.stage()), shell(game.shell()), finger(stage) {
  game.putFile("Seasion1.dat", tarvo::encrypted(season(), tarvo::buildConfig().gameDataKey));
  EXPECT_TRUE(game.start());
  if (options.online) {
    ApiRequester::getInstance()->getData();
    EXPECT_TRUE(game.settle());
    EXPECT_FALSE(player().getUserId().empty());
  }
  // The lessons are for a player on the first level, which the table screen looks at when it is made.
  manager().setCurrentLevel(kMarkedGoals);
}

OfflineScreen& LevelTable::open(TestLevel level) {
  manager().gotoBoardScreen(1, level);
  EXPECT_TRUE(game.runUntilShown<OfflineScreen>(5));
  settle();
  return screen();
}

// Waits until the manager has no table, so a reference from open() must not be used afterwards.
void LevelTable::leaveTable() {
  tarvo::PopupManager::getInstanse()->clearPopup();
  manager().gotoMapScreen();
  EXPECT_TRUE(stage.runUntil([] { return manager().shownTable() == nullptr; }, 5));
  settle();
}

bool LevelTable::isLocked() const { return support::isLocked(screen()); }

void LevelTable::aimAtBallOne() { finger.aimAtBall(screen(), 1); }

void LevelTable::aimAt(float degrees) { finger.aimAt(screen(), degrees); }

void LevelTable::miss() {
  aimAt(0);
  strike(0.5f);
}

// Aiming alone does not settle the game; a strike does, and so does miss() through it.
void LevelTable::strike(float power) {
  finger.strike(screen(), power);
  settle();
}

}  // namespace kavo
