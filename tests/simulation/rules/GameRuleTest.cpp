/*
 * Plays scripted shots through a Referee and checks what the level rule makes of them: turns lost,
 * verdicts heard in order, stars stored, and what a rollback restores. A shot is a plain list of
 * contacts and pots, so no physics decides a result. Each table row gets a Referee of its own, so
 * no row inherits turns or stars from another.
 */
#include "simulation/rules/Referee.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using Heard = std::vector<std::string>;

TEST(GameRule, ChargesAShotByItsFouls) {
  const struct {
    const char* what;
    const char* game;
    // A free game lists 3, 4 and 5 to be potted, so 6 is in play but hitting it first is a foul.
    std::vector<int> balls;
    ShotEvents events;
    // Turns lost: 1 for a clean shot, 2 for a foul, 3 when the cue ball falls or the 8 or 9 falls
    // on a foul.
    int cost;
  } cases[] = {
      {"nothing touched", "free", {3}, {}, 2},
      {"no cushion and no pot", "free", {3}, {hit(0, 3)}, 2},
      {"only cushions", "8pool", {3, 8}, {cushion(0)}, 2},
      {"scratch", "free", {3}, {pot(0)}, 3},
      {"listed ball first", "free", {3, 6}, {hit(0, 3), hit(0, 6), cushion(6)}, 1},
      {"other ball first", "free", {3, 6}, {hit(0, 6), cushion(6)}, 2},
      {"cushion first", "free", {3}, {cushion(0), hit(0, 3)}, 2},
      {"cushion first", "9pool", {2, 9}, {cushion(0), hit(0, 2)}, 2},
      {"cushion first", "8pool", {3, 8, 12}, {cushion(0), hit(0, 12)}, 1},
      {"stripe first", "8pool", {3, 8, 12}, {hit(0, 12), cushion(12)}, 2},
      {"the 8 first, too early", "8pool", {3, 7, 8}, {hit(0, 8), cushion(8)}, 2},
      {"the 8 first, in its turn", "8pool", {8, 12}, {hit(0, 8), cushion(8)}, 1},
      {"the 8 potted early", "8pool", {7, 8}, {hit(0, 7), pot(8)}, 3},
      {"not the lowest first", "9pool", {2, 5, 9}, {hit(0, 5), pot(5)}, 2},
      {"the 9 on a foul", "9pool", {2, 5, 9}, {hit(0, 5), pot(9)}, 3},
      {"the 9 off the lowest", "9pool", {2, 5, 9}, {hit(0, 2), pot(2), pot(9)}, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Referee(c.game, c.balls).shoot(c.events), c.cost) << c.game << ": " << c.what;
}

TEST(GameRule, DecidesHowALevelEnds) {
  const struct {
    const char* game;
    int lastBall;
    int turns;
    ShotEvents events;
    Heard heard;
    // Potting the 8 with the cue ball costs 3: from 3 turns that leaves 0 and still wins, from 2
    // it cannot be paid and the level is out of turns.
    int turnsAfter;
    int storedStar;
  } cases[] = {
      {"free", 3, 1, {hit(0, 3), pot(3)}, {"goal 0", "won", "clean"}, 0, 1},
      {"free", 3, 1, {hit(0, 3), cushion(3)}, {"clean, out of turns"}, 0, 0},
      {"8pool", 8, 3, {hit(0, 8), pot(8), pot(0)}, {"goal 0", "won"}, 0, 1},
      {"8pool", 8, 2, {hit(0, 8), pot(8), pot(0)}, {"foul, out of turns"}, 0, 0},
      {"9pool", 9, 5, {hit(0, 9), pot(9)}, {"goal 0", "won", "clean"}, 4, 1},
      {"9pool", 9, 5, {hit(0, 9), pot(9), pot(0)}, {"foul", "taken back"}, 2, 0},
  };
  for (const auto& c : cases) {
    Referee play(c.game, {c.lastBall}, {goal(7)});
    play.host.turns = c.turns;
    play.shoot(c.events);
    EXPECT_EQ(play.heard, c.heard) << c.game;
    EXPECT_EQ(play.host.turns, c.turnsAfter);
    EXPECT_EQ(play.host.stored[0], c.storedStar);
    // A rollback that the rule makes by itself, as in the last row, is not counted.
    EXPECT_EQ(play.rule.getCountRollBack(), 0);
  }
}

TEST(GameRule, StoresAResultThatHasANewStar) {
  // This host keeps what it is handed; the application manager keeps the better of each star.
  const struct {
    // A result replaces the stored one as a whole if it has a star the stored one lacks: {0,0,1}
    // over {1,1,0} leaves {0,0,1}, while {1,0,0} brings nothing new and is dropped.
    Stars stored, played, after;
  } cases[] = {
      {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}}, {{1, 1, 0}, {0, 0, 1}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}},
      {{1, 1, 0}, {1, 0, 0}, {1, 1, 0}}, {{0, 0, 1}, {1, 1, 0}, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    Referee play("free", {3});
    play.host.stored = c.stored;
    for (int i = 0; i < kGoalCount; ++i) play.rule.setStar(i, c.played[i]);
    play.shoot({hit(0, 3), pot(3)});
    EXPECT_EQ(play.host.stored, c.after);
  }
}

TEST(GameRule, ARollbackTakesBackTheBallsTheStarsAndTheCounts) {
  Referee play("free", {3, 4, 5}, {goal(2, "[3,0]"), goal(14, "[2,1]")});
  play.rule.rollback(false);
  EXPECT_THAT(play.heard, ElementsAre("nothing to take back"));

  play.shoot({hit(0, 3), pot(3)});
  EXPECT_EQ(play.rule.getStar(), Stars({1, 0, 0}));
  play.rule.rollback(false);
  EXPECT_TRUE(play.rule.isBallInBoard(3));
  EXPECT_EQ(play.rule.getStar(), Stars({0, 0, 0}));
  EXPECT_EQ(play.rule.getCountRollBack(), 1);
  EXPECT_FALSE(play.rule.isCanRollback());

  play.shoot({hit(0, 3), pot(3)});
  // Goal 1 wants two balls in pocket 1. Had the rollback left the first pot of 3 in the count,
  // this second one would meet it here.
  EXPECT_THAT(play.heard, ElementsAre("goal 0", "clean"));
  play.shoot({hit(0, 4), pot(4)});
  EXPECT_THAT(play.heard, ElementsAre("goal 1", "clean"));
}

}  // namespace
}  // namespace kavo
