/*
 * Checks when a level's goals are met and how they are worded. Most tests give a Referee one goal,
 * play shots against it and read star 0 after each. The star point goal also needs a ball's
 * position, which `pass` shows to the rule before the shot. The wording test uses no Referee: it
 * loads texts into the shared Language and asks the goals for their strings.
 */
#include "engine/files/Files.h"
#include "framework/core/Language.h"
#include "simulation/rules/Referee.h"
#include "support/paths/Paths.h"

namespace kavo {
namespace {

using testing::Contains;

constexpr RealVector kStarPoint{0.2, 0.3, 0};

TEST(Goals, AreMetByTheRightShots) {
  // Shots are numbered from 1, so 0 is free to mean that none met the goal.
  constexpr int kNever = 0;
  const struct {
    int type;
    // A ball given as 0 stands for any listed ball. With "[0,3]", 6 in pocket 3 fails because 6 is
    // not listed, 4 fails because it falls in pocket 2, and 5 in pocket 3 meets the goal on the
    // third shot.
    const char* params;
    std::vector<ShotEvents> shots;  // each after the cue ball has hit ball 3
    int metByShot;
  } cases[] = {
      {2, "[0,3]", {{pot(6, 3)}, {pot(4, 2)}, {pot(5, 3)}}, 3},
      {2, R"(["5",0])", {{pot(4)}, {pot(5, 6)}}, 2},
      {2, "[4,0]", {{pot(4), pot(0)}}, kNever},
      {4, "[3]", {{cushion(0), cushion(3), cushion(0)}, {cushion(0)}}, 2},
      {5, "[]", {{pot(4), cushion(0)}, {cushion(0), pot(5)}}, 2},
      {6, R"(["-0.38, -0.88; 42",5,42])", {{pot(4)}, {pot(5)}}, 2},
      {6, R"(["-0.38 -0.88 38",0,38])", {{pot(4)}}, kNever},
      {7, "[]", {{pot(4), pot(5)}, {pot(3)}}, 2},
      {8, R"([0,"6;7"])", {{pot(4), hit(0, 7)}, {hit(3, 6), pot(5)}}, 2},
      {10, "[2]", {{hit(3, 4), pot(4), pot(6)}, {hit(3, 5), pot(5)}}, 2},
      {10, "[1]", {{pot(3)}}, kNever},
      {11, "[]", {{cushion(5), pot(4)}, {cushion(5), pot(5)}}, 2},
      {12, "[]", {{pot(4), pot(6)}, {pot(3), pot(5)}}, 2},
      {14, "[2,4]", {{pot(4, 4), pot(5, 3), pot(6, 4)}, {pot(3, 4)}}, 2},
      {1, "[]", {{pot(3), pot(4), pot(5)}}, kNever},
      {99, "null", {{pot(3), pot(4), pot(5)}}, kNever},
  };
  for (const auto& c : cases) {
    Referee play("free", {3, 4, 5, 6, 7}, {goal(c.type, c.params)});
    int metByShot = kNever;
    int number = 0;
    for (ShotEvents events : c.shots) {
      // Ball 3 is a listed ball, so this opening contact keeps the shot from being a foul for its
      // first hit. The loop works on a copy, which leaves the table row as it is.
      events.insert(events.begin(), hit(0, 3));
      play.shoot(events);
      ++number;
      if (metByShot == kNever && play.rule.getStar()[0]) metByShot = number;
    }
    EXPECT_EQ(metByShot, c.metByShot) << "goal " << c.type << " " << c.params;
  }
}

TEST(Goals, TheStarPointMustBePassedByTheBallThatFallsInTheSameShot) {
  for (const char* params : {R"([4,"0.2 0.3"])", R"([0,"0.2,0.3"])"}) {
    SCOPED_TRACE(params);
    Referee play("free", {3, 4, 5}, {goal(3, params)});
    // Tells whether the star is held after the shot, not whether this shot won it, so a star
    // already won must be rolled back before the next check.
    const auto winsStar = [&](const ShotEvents& events) {
      play.shoot(events);
      return play.rule.getStar()[0] == 1;
    };
    play.pass(4, kStarPoint);
    EXPECT_FALSE(winsStar({hit(0, 4), pot(5)}));
    // The reach is measured on each axis: 0.027 along x alone is too far, while 0.025 on both x
    // and y counts, though that place is about 0.035 away.
    play.pass(4, kStarPoint + RealVector{0.027, 0, 0});
    EXPECT_FALSE(winsStar({hit(0, 4), pot(4)}));

    play.rule.rollback(false);
    play.pass(4, kStarPoint + RealVector{0.025, -0.025, 0});
    EXPECT_TRUE(winsStar({hit(0, 4), pot(4)}));
    EXPECT_THAT(play.heard, Contains("star marker"));

    play.rule.rollback(false);
    EXPECT_FALSE(winsStar({hit(0, 4), pot(4)})) << "that pass was taken back";
  }
}

TEST(Goals, ANineBallReplayStartsTheStarGoalAfresh) {
  Referee play("9pool", {2, 5, 9}, {goal(3, R"([5,"0.2 0.3"])")});
  // The shot without a pass comes second to show that the first round's pass is forgotten; the
  // third shows that the star can be won again.
  for (const bool passes : {true, false, true}) {
    if (passes) play.pass(5, kStarPoint);
    play.shoot({hit(0, 2), pot(5)});
    EXPECT_EQ(play.rule.getStar()[0], passes);
    play.replay();
  }
}

TEST(Goals, AreWordedFromTheLanguage) {
  const support::TempDir folder;
  engine::files::setWritableDirectory(folder.path());
  tarvo::Language& language = *tarvo::Language::getInstance();
  language.loadLanguage("en");
  language.setServerLanguage(tarvo::ZrObject::fromJson(R"({
      "text_batki": {"en": "any"}, "text_rule2": {"en": "Ball %s, pocket %s"}, "text_rule6": {"en": "Ball %s%s%n"},
      "text_rule7_9pool": {"en": "100% nine"}})"));

  EXPECT_EQ(goal(2, "[0,3]")->getString(), "Ball any, pocket 3");
  EXPECT_THAT(goal(6, R"(["0 0 90",7,90])")->getString(), testing::StartsWith("Ball 7"));
  EXPECT_EQ(goal(4, "[3]")->getString(), "");
  const auto win = goal(7);
  EXPECT_EQ(win->getString(), "");
  // The text for rule 7 exists for this game alone, so the string stays empty until the id is set.
  // The lone percent sign must come through unformatted.
  win->setGameId("9pool");
  EXPECT_EQ(win->getString(), "100% nine");
}

}  // namespace
}  // namespace kavo
