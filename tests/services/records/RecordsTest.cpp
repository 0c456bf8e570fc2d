/*
 * Checks how the user, config, cue and lobby records take their values from JSON, and what they
 * pass on to the save file, the service and the native side. The fixture supplies the game data
 * and records the native actions, toasts and screen steps. Most cases feed in data with members
 * absent, unknown or of the wrong kind, and look at which fields change.
 */
#include "framework/core/Language.h"
#include "framework/native/NativeCodes.h"
#include "services/ServicesFixture.h"
#include "services/records/CueInfo.h"
#include "services/records/catalogue/GameIds.h"
#include "services/records/catalogue/HomeInfo.h"

namespace kavo {
namespace {

class Records : public ServicesFixture {};

TEST_F(Records, HeartsAreClampedSavedAndRemindedOf) {
  // The member "x" is unknown to the record and must still be in the file after saving.
  gameData =
      json(R"({"user":{"uid":"7","fullname":"An","gold":5000000000,"star":4,"heart":9,"secret":"s","x":1}})");
  user->loadCache();
  user->setTimeUpdatedLast(1'700'000'123);

  // Clamped to 0 and written at once, with the update time set above.
  user->setHeart(-3);
  EXPECT_EQ(
      savedBytes("infouser.dat"),
      enciphered(R"({"user":{"fullname":"An","gold":5000000000,"heart":0,"secret":"s","star":4,"uid":"7",)"
                 R"("updatedAt":1700000123,"x":1}})"));
  EXPECT_TRUE(unsaved);

  user->setHeart(7);
  // The native actions wait in a screen step, which the test runs by hand.
  screenSteps.at(0)();
  ASSERT_EQ(shell.actions.size(), 2u);
  EXPECT_EQ(shell.actions[0].code, 51);
  EXPECT_EQ(std::pair(shell.actions[1].code, shell.actions[1].first), std::pair(50, std::string("1800")));

  // Clamped to 10. With the hearts full, action 51 comes last and no 50 follows it, unlike at 7
  // hearts.
  user->setHeart(12);
  screenSteps.back()();
  EXPECT_EQ(user->getHeart(), 10);
  EXPECT_EQ(shell.actions.back().code, 51);
}

// Of the three pairs only the last is both online and changed, so one save is sent.
TEST_F(Records, HeartsGoToTheServiceOnlyWhenChangedAndOnline) {
  logIn();
  for (const auto& [online, changed] : {std::pair(true, false), {false, true}, {true, true}}) {
    shell.networkAvailable = online;
    unsaved = changed;
    user->saveHeart();
  }
  reply();
  EXPECT_EQ(server->history("/user/save").size(), 1u);
  EXPECT_TRUE(toasts.empty());
}

TEST_F(Records, AConfigReplacesEveryFieldAndItsAbsenceNone) {
  gameData =
      json(R"({"currentTime":99,"friends":[{}],"seasonVersions":[1,4],"user":7,"config":{"cooldown":300,
      "turnNumber":5,"download":"http://d","videoAds":{"data":"v","gold":3,"enable":1}}})");
  config->loadCache();
  user->loadCache();

  // A config that is present sets even the fields it lacks: maxHeart is not in it and becomes 0.
  // The season count is the length of [1,4], which is 2.
  EXPECT_EQ(std::tuple(config->getCooldown(), config->getMaxHeart(), config->getturnNumberOfBuy(),
                       config->getLink(), config->getVideoGold(), config->getCountSeasion(),
                       config->getTimeCurent()),
            std::tuple(300, 0, 5, "http://d", 3, 2, 99));
  EXPECT_EQ(std::pair(videoData, adsEnabled), std::pair(std::string("v"), true));
  EXPECT_EQ(shell.actionsOf(tarvo::NativeAction::SetDataVideoAds).size(), 1u);
  EXPECT_EQ(user->getHeart(), 5) << "a user of the wrong kind is no user";

  // A config of the wrong kind counts as absent, so the cooldown and the season count stay, while
  // the friends, absent as well, are cleared.
  gameData = json(R"({"config":"none"})");
  config->loadCache();
  EXPECT_EQ(std::pair(config->getCooldown(), config->getCountSeasion()), std::pair(300, 2));
  EXPECT_EQ(config->getFriends(), nullptr);
}

TEST(CueInfo, TakesOnlyTheKeysThatArePresent) {
  const auto cue = engine::make<CueInfo>();
  // When both ids are present, itemId wins over id, giving 2. The second update names only the
  // level and must leave the rest alone.
  cue->updateData(
      json(R"({"id":1,"itemId":2,"name":"Ash","G":1.5,"price":5000000000,"image":{"id":3}})").get());
  cue->updateData(json(R"({"level":4})").get());
  EXPECT_EQ(
      std::tuple(cue->getId(), cue->getName(), cue->getGuide(), cue->getPrice(), cue->getLevelRequest()),
      std::tuple(2, "Ash", 1.5f, 5'000'000'000, 4));
  EXPECT_NE(cue->getImage(), nullptr);
}

TEST_F(Records, TheLobbyNamesCountsAndPicturesItsGames) {
  tarvo::Language::getInstance()->loadLanguage("vi");
  const auto home = engine::make<HomeInfo>();
  // A name is either a text or a map by language, and the trailing 5, which is no game, is passed
  // over.
  home->updateData(json(R"([{"id":"8pool","mode":[{"id":"standard","name":{"en":"Plain","vi":"Chuẩn"}},
      {"id":"callHoleAll-noguide","name":"All"}]},{"id":"9pool","mode":[{"id":"standard"}]},5])")
                       .get());
  // The players of a game are summed over its known modes: 3 + 4 = 7. The "x" count and the game
  // "y" match nothing and are ignored.
  home->refreshHome(json(R"({"ccu":{"8pool":{"standard":3,"callHoleAll-noguide":4,"x":9},"y":{}}})").get());

  const GameType& eight = *home->gameTypeById("8pool");
  EXPECT_EQ(eight.userOnline(), 7);
  EXPECT_TRUE(eight.gameModeByName("Chuẩn")->isVisibleGuide());
  const GameMode& all = *eight.gameModeByName("All");
  // Both traits come from the mode's id: the callHole prefix and the noguide suffix.
  EXPECT_EQ(std::tuple(all.isCallHole(), all.isVisibleGuide(), all.iconForGame(), all.titleName()),
            std::tuple(true, false, "game_8pool_noguide_callall.png", "text_call_all"));
  EXPECT_EQ(home->gameTypeById("9pool")->gameModeById("standard")->iconForGame(), "game_standard.png");

  home->setinGameMode(eight.gameModeByName("All"));
  home->updateData(nullptr);
  EXPECT_EQ(home->getinGameMode()->getGameType(), "8pool") << "it outlives its catalogue";

  // The overloads turn an id into a mode and back, so a round trip must give the same text.
  EXPECT_EQ(idOfGameMode(idOfGameMode("callHole8-noguide")), "callHole8-noguide");
  EXPECT_EQ(getGameName(idOfGame("chess")), "");
  betLevels = {{1, {10, 20}}, {3, {500}}};
  // A bet of 500 is in the list of level 3; 7 is in none, which gives 0.
  EXPECT_EQ(std::pair(getBetLevel(500), getBetLevel(7)), std::pair(3, 0));
}

}  // namespace
}  // namespace kavo
