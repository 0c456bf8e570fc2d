/*
 * Judges a level in two stages: first its layout and goals by arithmetic alone, then its recorded
 * solution by playing it. Problems are gathered as sentences instead of thrown, so one run can
 * report many of them. The second stage runs only on a level that passed the first, and within it
 * each altered shot starts from a new play in which the earlier kicks are repeated. The same
 * replaying serves to measure how far each kick can stray before its outcome changes. A shot's
 * outcome is its foul level together with the balls it potted and their pockets.
 */
#include "levels/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "simulation/board/DefaultBoard.h"

namespace kavo::levels {
namespace {

/// The goals that a player can read; a goal without words would be a star nobody knows how to win.
const std::set<RuleType> kWordedGoals = {RuleType::PotIntoPocket,      RuleType::PotPastStar,
                                         RuleType::PotAfterCueCushion, RuleType::PotAndStopInArea,
                                         RuleType::WinTheRack,         RuleType::PotAvoidingBalls,
                                         RuleType::PotUntouchedCount,  RuleType::PotOffCushion,
                                         RuleType::PotTwoAtOnce,       RuleType::PocketCount};

// The playing area with its centre at (0, 0), x across and y along.
struct Bed {
  double halfWidth;
  double halfLength;
  double diameter;

  // With half a ball as margin the whole ball has to fit inside the cushions; with 0 only the
  // point itself is tested.
  bool holds(double x, double y, double margin) const {
    return std::abs(x) <= halfWidth - margin && std::abs(y) <= halfLength - margin;
  }
};

// Measured once from the default board and kept. The board's table width is the long side here: a
// width of 200 would give a half length of 100 and a half width of 50.
const Bed& bed() {
  static const Bed table = [] {
    BoardModel board;
    board.updateBoardInfo(defaultBoard().get());
    const TableInfo& info = *board.getTableInfo();
    return Bed{info.getTableWidth() / 4, info.getTableWidth() / 2, info.getBallDiameter()};
  }();
  return table;
}

std::string ballName(int ball) { return ball == kCueBall ? "the cue ball" : "ball " + std::to_string(ball); }

void placeFaults(const Level& level, std::vector<std::string>& faults) {
  const Bed& table = bed();
  if (!level.places.contains(kCueBall)) faults.emplace_back("the cue ball is not placed");
  for (const auto& [ball, place] : level.places) {
    if (!table.holds(place.x, place.y, table.diameter / 2)) {
      faults.push_back(ballName(ball) + " lies off the bed");
    }
    for (const auto& [other, there] : level.places) {
      // Looks at each pair once, from the lower number, and skips the ball itself. Balls exactly
      // one diameter apart touch and are allowed.
      if (other <= ball) continue;
      if (std::hypot(place.x - there.x, place.y - there.y) < table.diameter) {
        faults.push_back(ballName(ball) + " overlaps " + ballName(other));
      }
    }
  }
}

// Expects sound places, as layoutFaults sees to. It goes through the goals as built by setup(), so
// it checks the same parameters that the play will use.
void goalFaults(const Level& level, std::vector<std::string>& faults) {
  const std::vector<int> toPot = level.ballsToPot();
  const auto isToPot = [&](int ball) { return std::ranges::count(toPot, ball) > 0; };
  const Bed& table = bed();

  if (level.goals.size() != kGoalCount)
    faults.push_back("it has " + std::to_string(level.goals.size()) + " goals");
  std::set<RuleType> kinds;
  for (const auto& model : level.setup().goals) {
    const RuleModel& goal = *model;
    const std::string name = "goal " + std::to_string(static_cast<int>(goal.getId()));
    if (!kWordedGoals.contains(goal.getId())) faults.push_back(name + " has no words for the player");
    if (!kinds.insert(goal.getId()).second) faults.push_back(name + " is there twice");

    // A goal that names a ball asks for one that is there to pot.
    const auto needsBall = [&](int ball, bool anyAllowed) {
      // Zero stands for no particular ball, which some kinds of goal accept and others do not.
      if (ball == 0 && anyAllowed) return;
      if (ball == 0) {
        faults.push_back(name + " names no ball, and it cannot be met for any");
      } else if (!level.places.contains(ball)) {
        faults.push_back(name + " names " + ballName(ball) + ", which is not on the table");
      } else if (!isToPot(ball)) {
        faults.push_back(name + " names " + ballName(ball) + ", which is not to pot");
      }
    };
    const auto needsPoint = [&](size_t param, size_t count) {
      const std::vector<double> numbers = goal.numbersParam(param);
      // The count is compared first, so the two coordinates are read only from a list of the full
      // length. A third number, where there is one, is not checked here.
      if (numbers.size() != count || !table.holds(numbers[0], numbers[1], 0)) {
        faults.push_back(name + " has no point on the bed");
      }
    };
    const auto needsCount = [&](int count) {
      // With five balls to pot, 1 to 5 can be asked for; 0 or 6 is a fault.
      if (count < 1 || count > static_cast<int>(toPot.size())) {
        faults.push_back(name + " asks for " + std::to_string(count) + " of " + std::to_string(toPot.size()) +
                         " balls");
      }
    };
    const auto needsPocket = [&](int pocket, bool anyAllowed) {
      // Pockets are numbered 1 to 6, and 0 means any pocket where the goal allows that.
      if (pocket < (anyAllowed ? 0 : 1) || pocket > 6) faults.push_back(name + " names no pocket");
    };
    switch (goal.getId()) {
      case RuleType::PotIntoPocket:
        needsBall(goal.intParam(0), true);
        needsPocket(goal.intParam(1), true);
        break;
      case RuleType::PotPastStar:
        needsBall(goal.intParam(0), false);
        needsPoint(1, 2);
        break;
      case RuleType::PotAndStopInArea: {
        needsPoint(0, 3);
        needsBall(goal.intParam(1), true);
        // The screen draws the square from the third parameter, and the referee tests the third number of the
        // first: a player is shown the square that counts only when the two agree.
        const std::vector<double> tested = goal.numbersParam(0);
        const std::vector<double> drawn = goal.numbersParam(2);
        if (drawn.empty()) {
          // needsPoint reports a short list but does not stop the check, so the size is tested
          // again before the third number is read.
          faults.push_back(name + " has no side for its mark");
        } else if (tested.size() == 3 && drawn.front() != tested[2]) {
          faults.push_back(name + " marks a square of another side than the one it tests");
        }
        break;
      }
      case RuleType::PotAvoidingBalls:
        needsBall(goal.intParam(0), true);
        for (const double ball : goal.numbersParam(1)) {
          if (!level.places.contains(static_cast<int>(ball)) || ball == kCueBall) {
            faults.push_back(name + " names " + ballName(static_cast<int>(ball)) +
                             ", which is not on the table");
          }
        }
        break;
      case RuleType::PotUntouchedCount:
        needsCount(goal.intParam(0));
        break;
      case RuleType::PotTwoAtOnce:
        // Two balls can fall in one shot only if there are at least two to pot.
        needsCount(2);
        break;
      case RuleType::PocketCount:
        needsCount(goal.intParam(0));
        needsPocket(goal.intParam(1), false);
        break;
      // The other kinds have no parameter that is checked here; those without words were reported
      // above.
      default:
        break;
    }
  }
  // The other two goals cannot stand in for this one, however well they are met.
  if (!kinds.contains(RuleType::WinTheRack))
    faults.emplace_back("no goal is to win the rack, so no win counts");
}

/// The season's way of hitting: the first season keeps the cue level and strikes the centre.
void shotFaults(const Level& level, int season, std::vector<std::string>& faults) {
  // Spin is stored from 0 to 200, so 100 is the centre of the ball. A first-season kick with spin
  // and a level cue breaks both rules and gets both messages.
  for (size_t i = 0; i < level.solution.size(); ++i) {
    const Kick& kick = level.solution[i].kick;
    if (kick.elevation == 0 && (kick.spinX != 100 || kick.spinY != 100)) {
      faults.push_back("kick " + std::to_string(i + 1) +
                       " has spin with a level cue, which puts none on the ball");
    }
    if (season == 1 && (kick.spinX != 100 || kick.spinY != 100 || kick.elevation != 0)) {
      faults.push_back("kick " + std::to_string(i + 1) +
                       " uses spin or elevation, which the first season does not teach");
    }
  }
}

// Gives for example "3 in 5, 8 in 1", ball before pocket.
std::string potsText(const Pots& pots) {
  if (pots.empty()) return "nothing";
  std::string text;
  for (const auto& [ball, pocket] : pots) {
    text += (text.empty() ? "" : ", ") + std::to_string(ball) + " in " + std::to_string(pocket);
  }
  return text;
}

std::string outcomeText(const ShotOutcome& outcome) {
  return potsText(outcome.pots) + (outcome.level == ErrorLevel::Clean ? "" : " with a foul");
}

}  // namespace

// Aim is in hundredths of a degree: 20 is a fifth of a degree to either side, and 5 a twentieth.
Tolerance toleranceOf(int season) { return season <= 2 ? Tolerance{20, 2} : Tolerance{5, 1}; }

// Aim and power are varied one at a time, not together. A tolerance of {20, 2} gives 40 aims and
// up to 4 powers, one of {5, 1} gives 10 and up to 2.
std::vector<Kick> straysOf(const Kick& kick, Tolerance tolerance) {
  std::vector<Kick> strays;
  // The far ends first: they are the likeliest to differ.
  for (int by = tolerance.aim; by > 0; --by) {
    for (const int sign : {-1, 1}) {
      Kick stray = kick;
      stray.rotation += sign * by;
      strays.push_back(stray);
    }
  }
  for (int by = tolerance.power; by > 0; --by) {
    for (const int sign : {-1, 1}) {
      Kick stray = kick;
      // The clamp keeps the power playable, and a stray that ends up at the recorded power is
      // dropped. At power 100 nothing is added above; at 99, +2 and +1 both become 100.
      stray.power = std::clamp(kick.power + sign * by, 1, 100);
      if (stray.power != kick.power) strays.push_back(stray);
    }
  }
  return strays;
}

ShotOutcome outcomeOf(const ShotReport& report) {
  ShotOutcome outcome{.level = report.level};
  for (const ActionInTurn& event : report.events) {
    // A negative ball marks an event in which nothing was potted.
    if (event.ballInHole >= 0) outcome.pots.emplace_back(event.ballInHole, event.hole);
  }
  // Sorted by ball and then pocket, so two shots that drop the same balls in another order compare
  // equal.
  std::ranges::sort(outcome.pots);
  return outcome;
}

// Stops at the end of the solution if `shots` is larger. Passing the index i of a kick leaves the
// play just before that kick.
void playSolution(LevelPlay& play, const Level& level, size_t shots) {
  for (size_t i = 0; i < shots && i < level.solution.size(); ++i) play.shoot(level.solution[i].kick);
}

// The goals are looked at only when each ball lies properly, since their checks depend on the
// places. The two checks after that run in either case.
std::vector<std::string> layoutFaults(const Level& level) {
  std::vector<std::string> faults;
  placeFaults(level, faults);
  if (faults.empty()) goalFaults(level, faults);
  if (level.ballsToPot().empty()) faults.emplace_back("it has no ball to pot");
  if (level.turns < 1) faults.emplace_back("it has no turns");
  return faults;
}

// First plays the solution once as recorded, then, unless only a replay is wanted, tries every
// stray of each kick.
std::vector<std::string> solutionFaults(const Level& level, int season, Scrutiny scrutiny) {
  std::vector<std::string> faults;
  if (level.solution.empty()) return {"it has no solution"};
  shotFaults(level, season, faults);

  const LevelSetup setup = level.setup();
  LevelPlay play(setup);
  std::vector<ShotOutcome> outcomes;
  for (size_t i = 0; i < level.solution.size(); ++i) {
    // Returning here keeps a shot from being played after the end. It also means that, past this
    // loop, `outcomes` has one entry for each kick, which the strays below index.
    if (play.isOver()) {
      faults.push_back("the play is over before kick " + std::to_string(i + 1));
      return faults;
    }
    outcomes.push_back(outcomeOf(play.shoot(level.solution[i].kick)));
    if (outcomes.back().level != ErrorLevel::Clean) {
      faults.push_back("kick " + std::to_string(i + 1) + " is a foul");
    }
  }
  if (!play.isWon()) faults.emplace_back("the solution does not win");
  // Each star counts 0 or 1, so stars of {1, 0, 1} are reported as 2 of 3.
  if (play.stars() != Stars{1, 1, 1}) {
    const Stars stars = play.stars();
    faults.push_back("the solution wins " + std::to_string(stars[0] + stars[1] + stars[2]) + " stars of 3");
  }
  if (static_cast<int>(level.solution.size()) > level.turns)
    faults.emplace_back("the solution needs more turns than it has");

  if (scrutiny == Scrutiny::Replay) return faults;

  // Each shot from where the recorded play leaves the balls, a little off.
  const Tolerance tolerance = toleranceOf(season);
  for (size_t i = 0; i < level.solution.size(); ++i) {
    // The break is left out: its spread of balls is not expected to repeat when the shot is a
    // little off.
    if (level.solution[i].isBreak) continue;
    const Kick kick = level.solution[i].kick;
    const std::vector<Kick> strays = straysOf(kick, tolerance);
    for (const Kick& stray : strays) {
      // A shot changes the play, so each stray needs a new one brought up to kick i. For the third
      // kick with 44 strays that makes 44 times 3 shots, so long solutions are slow to check.
      LevelPlay again(setup);
      playSolution(again, level, i);
      const ShotOutcome outcome = outcomeOf(again.shoot(stray));
      if (outcome != outcomes[i]) {
        faults.push_back("kick " + std::to_string(i + 1) + " pots " + outcomeText(outcomes[i]) + ", but " +
                         outcomeText(outcome) + " with aim " +
                         std::to_string(stray.rotation - kick.rotation) + "/100 and power " +
                         std::to_string(stray.power - kick.power) + " off");
        // The first difference is enough: one message for each kick, and no more strays of it are
        // played.
        break;
      }
    }
  }
  return faults;
}

std::vector<Margin> marginsOf(const Level& level) {
  constexpr int kAimStep = 1;
  constexpr int kAimLimit = 200;
  constexpr int kPowerLimit = 20;
  const LevelSetup setup = level.setup();
  std::vector<Margin> margins;
  LevelPlay recorded(setup);
  for (size_t i = 0; i < level.solution.size(); ++i) {
    const Kick kick = level.solution[i].kick;
    // The recorded kick is played before the break is skipped, because the kicks after a break
    // start from the balls it leaves.
    const ShotOutcome outcome = outcomeOf(recorded.shoot(kick));
    if (level.solution[i].isBreak) continue;
    // Brings a new play up to kick i, so that one trial cannot affect the next.
    const auto same = [&](Kick stray) {
      LevelPlay again(setup);
      playSolution(again, level, i);
      return outcomeOf(again.shoot(stray)) == outcome;
    };
    // Walks outwards and stops at the first difference. If 1 to 7 do the same and 8 does not, the
    // result is 7, even if 9 would do the same again. A limit of 0 gives 0 without playing.
    const auto reach = [&](int step, int limit, auto change) {
      int reached = 0;
      while (reached + step <= limit) {
        Kick stray = kick;
        change(stray, reached + step);
        if (!same(stray)) break;
        reached += step;
      }
      return reached;
    };
    // The power limits keep every trial within 1 to 100: a kick at 5 is tried at most 4 lower, and
    // one at 95 at most 5 higher.
    margins.push_back(
        {.aimBelow = reach(kAimStep, kAimLimit, [](Kick& k, int by) { k.rotation -= by; }),
         .aimAbove = reach(kAimStep, kAimLimit, [](Kick& k, int by) { k.rotation += by; }),
         .powerBelow =
             reach(1, std::min(kPowerLimit, kick.power - 1), [](Kick& k, int by) { k.power -= by; }),
         // No cue strikes harder than full power, so a kick at full power cannot stray above it.
         .powerAbove = kick.power == 100 ? kPowerLimit
                                         : reach(1, std::min(kPowerLimit, 100 - kick.power),
                                                 [](Kick& k, int by) { k.power += by; })});
  }
  return margins;
}

// A solution is played only on a level without layout faults, because playing from a bad layout
// would add messages that merely follow from it.
std::vector<std::string> levelFaults(const Season& season, int key, Scrutiny scrutiny) {
  std::vector<std::string> all;
  for (size_t i = 0; i < season.levels.size(); ++i) {
    const Level& level = season.levels[i];
    std::vector<std::string> faults = layoutFaults(level);
    if (faults.empty()) faults = solutionFaults(level, key, scrutiny);
    for (const std::string& fault : faults) {
      all.push_back("level " + std::to_string(levelNumber(key, static_cast<int>(i))) + ": " + fault);
    }
  }
  return all;
}

}  // namespace kavo::levels
