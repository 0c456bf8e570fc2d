// The shipped seasons, replayed through the real simulation and referees, and the faults that keep a level
// from shipping.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "bake/System.h"
#include "levels/LevelCheck.h"
#include "support/paths/Paths.h"

namespace kavo::levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Bounds the parametrised run and the loop over the seasons, and enters the expected count of rack
// goals, so a further season file goes untested until this is raised.
constexpr int kSeasonCount = 6;

// Reads the source asset, not a baked bundle. Each call parses the file afresh, so a test may
// change its copy.
Season shipped(int key) {
  std::ifstream in(support::sourcePath("assets/levels/season" + std::to_string(key) + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return readSeason(text.str());
}

class ShippedSeason : public testing::TestWithParam<int> {};

// Three stars within the turns, and each shot still does the same when the aim or the power is a little off.
TEST_P(ShippedSeason, EveryLevelIsWonWithEveryStarByKicksThatBearStraying) {
  const Season season = shipped(GetParam());
  EXPECT_EQ(season.levels.size(), kLevelsPerSeason);
  EXPECT_THAT(levelFaults(season, GetParam()), IsEmpty());
}

// The end of Range is exclusive, hence the + 1: the keys run from 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seasons, ShippedSeason, testing::Range(1, kSeasonCount + 1));

TEST(Seasons, OpenAtAboutHalfTheStarsBeforeThemAndShareNoLayout) {
  std::set<BoardStateCode> layouts;
  std::map<RuleType, int> goalUses;
  int guideless = 0;
  for (int key = 1; key <= kSeasonCount; ++key) {
    const Season season = shipped(key);
    // Each goal is worth one star. Season 1 has none before it, so its unlock must lie within 1 of
    // 0.
    const int starsBefore = (key - 1) * kLevelsPerSeason * kGoalCount;
    const int halfOfThem = starsBefore / 2;
    EXPECT_NEAR(season.unlock, halfOfThem, 1) << "season " << key;
    for (const Level& level : season.levels) {
      // insert() gives false for a layout already in the set, which is kept across seasons, so a
      // repeat in a later season is reported against the later level.
      EXPECT_TRUE(layouts.insert(level.setup().layout).second) << level.idea;
      for (const auto& goal : level.setup().goals) ++goalUses[goal->getId()];
      guideless += level.guide ? 0 : 1;
      // The turns leave room for misses, more of it early on.
      EXPECT_GE(level.turns, static_cast<int>(level.solution.size()) + (key <= 2 ? 3 : 1)) << level.idea;
    }
  }
  EXPECT_EQ(goalUses[RuleType::WinTheRack], kSeasonCount * kLevelsPerSeason);
  // The map holds only the types that some level uses, so this loop can't notice a type that is
  // never used; the check of the map's size does.
  for (const auto& [type, uses] : goalUses) EXPECT_GE(uses, 6) << "goal " << static_cast<int>(type);
  EXPECT_EQ(goalUses.size(), 10u);
  EXPECT_GE(guideless, 10);
}

// The first level is the one that the tutorial points at: one ball, one easy kick, the top right pocket.
TEST(Seasons, TheFirstLevelIsOneEasyPotIntoTheTopRightPocket) {
  const Level first = shipped(1).levels.front();
  ASSERT_EQ(first.solution.size(), 1u);
  EXPECT_LE(first.solution[0].kick.power, 40);
  LevelPlay play(first.setup());
  EXPECT_THAT(outcomeOf(play.shoot(first.solution[0].kick)).pots, ElementsAre(std::pair(1, 6)));
}

// The sound level that the fault tests start from. Every call builds a new one, so a change made
// for one case can't reach the next.
Level oneBall() {
  return readSeason(R"({"levels": [{"game": "free", "turns": 3, "pot": [1],
      "places": [[0, 0.1, 0], [1, 0.4, 0]],
      "goals": [{"ruleId": 7}, {"ruleId": 2, "params": [1, 2]}, {"ruleId": 3, "params": [1, "0.45 0"]}],
      "solution": [{"aim": 90, "power": 45}]}]})")
      .levels.front();
}

TEST(LevelFaults, NameTheLevelAndTheReason) {
  // The changed level follows an untouched one, so a message must say "level 2" to match.
  const auto with = [](auto change) {
    Level level = oneBall();
    change(level);
    return Season{.levels = {oneBall(), level}};
  };
  // The number after "goal" in a message is the ruleId, not the position: goals[2] given ruleId 6
  // is reported as goal 6. Kicks count from 1, so solution[0] is kick 1. Rotation is in hundredths
  // of a degree: 27000 is 270 degrees, directly away from the ball that the aim of 90 pots.
  const struct {
    Season season;
    const char* fault;
  } cases[] = {
      {with([](Level& l) {
         l.places[2] = {0.43, 0.02, 0};
       }),
       "level 2: ball 1 overlaps ball 2"},
      {with([](Level& l) {
         l.places[1] = {0.52, 0, 0};
       }),
       "level 2: ball 1 lies off the bed"},
      {with([](Level& l) { l.goals[1] = R"({"ruleId": 2, "params": [5, 2]})"; }),
       "level 2: goal 2 names ball 5, which is not on the table"},
      {with([](Level& l) { l.goals[2] = R"({"ruleId": 3, "params": [0, "0.45 0"]})"; }),
       "level 2: goal 3 names no ball, and it cannot be met for any"},
      {with([](Level& l) { l.goals[2] = R"({"ruleId": 6, "params": ["0.45 0 200", 1]})"; }),
       "level 2: goal 6 has no side for its mark"},
      {with([](Level& l) { l.goals[2] = R"({"ruleId": 6, "params": ["0.45 0 200", 1, 140]})"; }),
       "level 2: goal 6 marks a square of another side than the one it tests"},
      {with([](Level& l) { l.goals[1] = R"({"ruleId": 4, "params": [2]})"; }),
       "level 2: goal 4 has no words for the player"},
      {with([](Level& l) { l.goals[0] = R"({"ruleId": 5})"; }),
       "level 2: no goal is to win the rack, so no win counts"},
      {with([](Level& l) { l.solution.clear(); }), "level 2: it has no solution"},
      {with([](Level& l) { l.solution[0].kick.rotation = 27000; }), "level 2: kick 1 is a foul"},
      {with([](Level& l) { l.turns = 0; }), "level 2: it has no turns"},
      {with([](Level& l) { l.solution[0].kick.elevation = 1500; }),
       "level 2: kick 1 uses spin or elevation, which the first season does not teach"},
      {with([](Level& l) { l.solution[0].kick.spinY = 40; }),
       "level 2: kick 1 has spin with a level cue, which puts none on the ball"},
  };
  // One change can bring on several faults, so the expected one need only be among them. The key 1
  // matters to the case about what the first season teaches.
  for (const auto& c : cases)
    EXPECT_THAT(levelFaults(c.season, 1), testing::Contains(HasSubstr(c.fault))) << c.fault;
  // Unchanged, the level has no faults, so those above come from the changes.
  EXPECT_THAT(levelFaults(Season{.levels = {oneBall()}}, 1), IsEmpty());
}

TEST(LevelFaults, AWinWithoutEveryStarIsCaughtAndSoIsAKickThatOnlyJustWorks) {
  // The straight pot never sends the cue ball into a cushion first.
  Level twoStars = oneBall();
  twoStars.goals[2] = R"({"ruleId": 5})";
  EXPECT_THAT(solutionFaults(twoStars, 1), testing::Contains("the solution wins 2 stars of 3"));

  // A long cut at full power on the very edge of the directions that pot it.
  Level thin = readSeason(R"({"levels": [{"game": "free", "turns": 3, "pot": [1],
      "places": [[0, 0.3, -0.9], [1, -0.35, 0.8]],
      "goals": [{"ruleId": 7}, {"ruleId": 2, "params": [1, 0]}, {"ruleId": 11}]}]})")
                   .levels.front();
  // Tries directions from 320 degrees up in steps of 0.05 and stops at the first clean win. The
  // step before it failed, which puts the kick found on the edge.
  for (int rotation = 32000; rotation < 36000 && thin.solution.empty(); rotation += 5) {
    // A shot alters the table and uses a turn, so every direction needs a fresh play.
    LevelPlay play(thin.setup());
    if (play.shoot({.power = 100, .rotation = rotation}).level == ErrorLevel::Clean && play.isWon()) {
      thin.solution.push_back({.kick = {.power = 100, .rotation = rotation}});
    }
  }
  // Without a kick found, the check below would be judging a level with no solution.
  ASSERT_EQ(thin.solution.size(), 1u);
  EXPECT_THAT(solutionFaults(thin, 1), testing::Contains(HasSubstr(", but ")));
}

TEST(LevelFaults, StopTheBake) {
  support::TempDir dir;
  // Each call overwrites the same season1.json and bakes with a new Bakery.
  const auto bakeFrom = [&](const std::string& levels) {
    bake::writeFile(dir / "in/levels/season1.json", R"({"unlock": 0, "levels": [)" + levels + "]}");
    bake::Bakery bakery({.source = dir / "in", .bundle = dir / "out"});
    return bake::bakeSeasons(bakery);
  };
  const std::string good = R"({"game": "free", "turns": 3, "pot": [1], "places": [[0, 0.1, 0], [1, 0.4, 0]],
      "goals": [{"ruleId": 7}, {"ruleId": 2, "params": [1, 2]}, {"ruleId": 3, "params": [1, "0.45 0"]}],
      "solution": [{"aim": 90, "power": 45}]})";
  EXPECT_THAT(bakeFrom(good), ElementsAre(1));
  std::string overlapping = good;
  // The first match is ball 1's place, as "0.45 0" in the goal doesn't fit the pattern. The ball
  // moves from 0.4 to 0.15, only 0.05 from the cue ball at 0.1.
  overlapping.replace(overlapping.find("0.4, 0]"), 7, "0.15, 0]");
  EXPECT_THAT([&] { bakeFrom(good + "," + overlapping); },
              testing::ThrowsMessage<bake::BakeError>(HasSubstr("level 2: the cue ball overlaps ball 1")));
}

}  // namespace
}  // namespace kavo::levels
