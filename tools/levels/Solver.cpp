/*
 * Searches for a short series of kicks that wins a level with every star and still works when each
 * kick strays a little. Search deepens step by step: run raises the allowed number of kicks, and
 * dfs walks the positions and takes its candidates from expand. There, sweep lists the kicks, a
 * first pass on several threads groups neighbouring directions with the same outcome, and a second
 * pass tests the middle of each group with its strays and scores it. Expanded positions are kept
 * in seen_, so a deeper search starts with the work of the earlier ones. The time limit is looked
 * at between positions, so a search can overrun it by the expansion in progress.
 */
#include "levels/Solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <thread>

#include "simulation/rules/GameTypes.h"

namespace kavo::levels {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kHalfWidth = 0.5334;
constexpr double kHalfLength = 1.0668;
constexpr double kDiameter = 0.07;

/// The pockets' mouths, by number from 1.
constexpr RealVector kPockets[] = {{kHalfWidth, -kHalfLength, 0}, {kHalfWidth + 0.03, 0, 0},
                                   {kHalfWidth, kHalfLength, 0},  {-kHalfWidth, -kHalfLength, 0},
                                   {-kHalfWidth - 0.03, 0, 0},    {-kHalfWidth, kHalfLength, 0}};

// The steps widen with the power, so that neighbours differ by a factor of roughly 1.2 to 1.3.
// Each entry adds a full sweep for each ball and spin.
constexpr int kPowers[] = {10, 13, 17, 21, 26, 32, 39, 47, 57, 70, 85, 100};

// A kick that passed the stray test. Its stars count the whole level up to and including this
// kick, not the kick alone; cueEnd serves to recognise kicks that lead to nearly the same
// position.
struct Child {
  Shot shot;
  ShotOutcome outcome;
  RealVector cueEnd;
  int stars = 0;
  bool solved = false;
  double score = 0;
};

/// Rotation in hundredths of a degree that points from one place to another.
int rotationTowards(RealVector from, RealVector to) {
  // With x as the first argument the angle starts at the y axis, as a kick's rotation does. From
  // (0, 0) to (-0.1, 0.1) gives -45, which becomes 315 and is returned as 31500.
  double degrees = std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi;
  if (degrees < 0) degrees += 360;
  // Rounding can reach a full turn: 359.997 degrees becomes 36000, and the remainder brings it
  // back to 0.
  return static_cast<int>(std::lround(degrees * 100)) % 36000;
}

// The nearest point of the segment is found by projecting p on it and clamping to its ends. For p
// (3, 4) and a segment from (0, 0) to (2, 0), t is 1.5, clamped to 1, and the distance is about
// 4.12. A segment without length counts as the point a.
double distanceToSegment(RealVector p, RealVector a, RealVector b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

/// How many plain pots the cue ball would have from where it lies: a guess at how good the position is.
int potsOnOffer(const BallsType& balls, const std::vector<int>& toPot) {
  const RealVector cue = balls.ball[kCueBall].r;
  // A ball rolling from a to b touches another whose centre comes within one diameter of its path.
  // The 2 percent taken off let a bare graze pass as clear. The cue ball and the ball to be potted
  // are not counted as obstacles.
  const auto clear = [&](RealVector a, RealVector b, int skip) {
    for (int other = 0; other < balls.nr; ++other) {
      if (other == skip || other == kCueBall || !balls.ball[other].in_game) continue;
      if (distanceToSegment(balls.ball[other].r, a, b) < kDiameter * 0.98) return false;
    }
    return true;
  };
  int offers = 0;
  for (const int ball : toPot) {
    if (!balls.isInPlay(ball)) continue;
    const RealVector at = balls.ball[ball].r;
    for (const RealVector& pocket : kPockets) {
      const double px = pocket.x - at.x;
      const double py = pocket.y - at.y;
      const double length = std::hypot(px, py);
      // Where the cue ball's centre has to be at the moment of contact: one diameter behind the
      // ball, on the line from the pocket through it.
      const RealVector ghost{at.x - px / length * kDiameter, at.y - py / length * kDiameter, 0};
      const double cx = ghost.x - cue.x;
      const double cy = ghost.y - cue.y;
      const double cueLength = std::hypot(cx, cy);
      // With the cue ball almost at the contact point its direction says little, and the division
      // below would be by nearly zero.
      if (cueLength < 0.05) continue;
      // The cosine of the cut angle, 1 for a straight pot. Below 0.45, a cut of more than about 63
      // degrees, the pot is not counted.
      const double cut = (cx * px + cy * py) / (cueLength * length);
      if (cut < 0.45) continue;
      if (clear(at, pocket, ball) && clear(cue, ghost, ball)) ++offers;
    }
  }
  return offers;
}

class Search {
 public:
  Search(const Level& level, const SolveOptions& options)
      : level_(level),
        options_(options),
        setup_(level.setup()),
        tolerance_(toleranceOf(options.season)),
        deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(options.seconds))) {
    // The opening breaks at the head of the recorded solution are kept and the search goes on
    // after them. The first other kick ends this part.
    for (const Shot& shot : level.solution) {
      if (!shot.isBreak) break;
      fixed_.push_back(shot);
    }
  }

  /// The fewest kicks first: each longer search starts only when the shorter ones have failed.
  std::optional<std::vector<Shot>> run() {
    // Solutions must fit into the level's turns as well as into the caller's limit. If the
    // starting depth below already exceeds this, the result is empty without a search.
    const int most = std::min(options_.maxShots, level_.turns);
    // Seldom does a kick pot more than two of the balls.
    const int fewest = (static_cast<int>(LevelPlay(setup_).ballsLeftToPot().size()) + 1) / 2;
    // limit_ counts the kept breaks too. With five balls to pot and no break the first search
    // allows (5 + 1) / 2 = 3 kicks.
    for (limit_ = static_cast<int>(fixed_.size()) + std::max(1, fewest); limit_ <= most && !timedOut();
         ++limit_) {
      std::vector<Shot> prefix = fixed_;
      if (dfs(prefix)) return prefix;
    }
    return std::nullopt;
  }

 private:
  bool timedOut() const { return Clock::now() > deadline_; }

  void say(const std::string& text) const {
    if (options_.log) options_.log(text);
  }

  // On success the prefix holds the complete solution; on failure it is as the caller passed it,
  // because each kick tried is taken off again.
  bool dfs(std::vector<Shot>& prefix) {
    if (timedOut()) return false;
    // A reference into seen_, which has to stay valid while deeper calls add entries. std::map
    // does not move its elements, so it does; a container that relocates them would break this
    // loop.
    const std::vector<Child>& children = expanded(prefix);
    say("  depth " + std::to_string(prefix.size()) + ": " + std::to_string(children.size()) + " ways on");
    std::vector<const Child*> tried;
    for (const Child& child : children) {
      if (child.solved) {
        prefix.push_back(child.shot);
        return true;
      }
    }
    // With a limit of 3 and 2 kicks in the prefix, the children are the last kicks allowed, and
    // none of them won, so going deeper is pointless.
    if (static_cast<int>(prefix.size()) + 1 >= limit_) return false;
    for (const Child& child : children) {
      // Kicks with the same outcome that leave the cue ball within 8 cm of each other lead to
      // almost the same position. Trying one of them leaves the other branches for something
      // different.
      const bool alike = std::ranges::any_of(tried, [&](const Child* other) {
        return other->outcome == child.outcome &&
               std::hypot(other->cueEnd.x - child.cueEnd.x, other->cueEnd.y - child.cueEnd.y) < 0.08;
      });
      if (alike) continue;
      if (static_cast<int>(tried.size()) >= options_.branching) break;
      tried.push_back(&child);
      prefix.push_back(child.shot);
      if (dfs(prefix)) return true;
      prefix.pop_back();
      if (timedOut()) return false;
    }
    return false;
  }

  /// Directions a fifth of a degree apart find every run of them wide enough to bear straying by a twentieth.
  int sweepStep() const { return std::max(tolerance_.aim, 20); }

  /// Each position is looked at once over all the searches.
  const std::vector<Child>& expanded(const std::vector<Shot>& prefix) {
    // Five numbers for each kick, so two prefixes share an entry just when all their kicks are
    // equal in order.
    std::vector<int> key;
    for (const Shot& shot : prefix) {
      key.insert(key.end(), {shot.kick.power, shot.kick.spinX, shot.kick.spinY, shot.kick.elevation,
                             shot.kick.rotation});
    }
    auto found = seen_.find(key);
    if (found == seen_.end()) found = seen_.emplace(key, expand(prefix)).first;
    return found->second;
  }

  /// The kicks worth trying from here: every cue direction that meets a ball, at each power and spin.
  std::vector<Kick> sweep(const BallsType& balls) const {
    const RealVector cue = balls.ball[kCueBall].r;
    const int step = sweepStep();
    // A level cue puts no spin on the ball, so each spin comes with the cue raised: follow, draw, and side.
    struct Spin {
      int x, y, elevation;
    };
    // Spin is counted from 0 to 200 with 100 as the centre, so 100, 170 strikes 70 hundredths
    // above it.
    std::vector<Spin> spins = {{100, 100, 0}};
    if (options_.spin) {
      spins.insert(spins.end(), {{100, 170, 1500},
                                 {100, 200, 3000},
                                 {100, 30, 1500},
                                 {100, 10, 3000},
                                 {100, 0, 4500},
                                 {160, 100, 1500},
                                 {40, 100, 1500}});
    }
    std::vector<Kick> kicks;
    for (int ball = 1; ball < balls.nr; ++ball) {
      if (!balls.ball[ball].in_game) continue;
      const RealVector at = balls.ball[ball].r;
      const double distance = std::hypot(at.x - cue.x, at.y - cue.y);
      const int centre = rotationTowards(cue, at);
      // The widest angle to either side at which the cue ball still touches the other: at 0.7 m it
      // is asin(0.1), 5.74 degrees or 573. Closer than one diameter the quotient would pass 1,
      // where asin has no value.
      const int half =
          static_cast<int>(std::asin(std::min(1.0, kDiameter / distance)) * 180 / std::numbers::pi * 100);
      // The order of these loops matters: expand finds its runs by comparing neighbours in the
      // list, so the direction has to be the innermost loop.
      for (const int power : kPowers) {
        for (const auto& [x, y, elevation] : spins) {
          // The rotation may fall below 0 or pass 36000 here. It is left so, because wrapping it
          // would cut a run of directions in two at 0.
          for (int offset = -half; offset <= half; offset += step) {
            kicks.push_back({.power = power,
                             .spinX = x,
                             .spinY = y,
                             .elevation = elevation,
                             .rotation = centre + offset});
          }
        }
      }
    }
    return kicks;
  }

  // Calls work once for each index below count, in no fixed order, and returns when all are done.
  // Calls overlap in time, so work may write just to what belongs to its index.
  template <class Work>
  void parallel(size_t count, const Work& work) const {
    std::atomic<size_t> next = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < std::max(1, options_.threads); ++t) {
      threads.emplace_back([&] {
        for (size_t i = next++; i < count; i = next++) work(i);
      });
    }
    for (auto& thread : threads) thread.join();
  }

  // Returns the tested kicks from the position after the prefix, best score first, or nothing when
  // the game is already over there.
  std::vector<Child> expand(const std::vector<Shot>& prefix) {
    LevelPlay here(setup_);
    for (const Shot& shot : prefix) here.shoot(shot.kick);
    if (here.isOver()) return {};
    // The copy starts at the current position, so the many kicks of the first look need no replay
    // of the prefix. It gets plenty of turns, so that the level's own limit plays no part yet;
    // setup_ stays as it was for the full replay later.
    LevelSetup from = setup_;
    from.layout = here.board().boardState();
    from.turns = 99;

    // A first look at every kick, from a fresh table at this position.
    const std::vector<Kick> kicks = sweep(here.board().getBalls());
    std::vector<ShotOutcome> outcomes(kicks.size());
    parallel(kicks.size(), [&](size_t i) {
      LevelPlay play(from);
      outcomes[i] = outcomeOf(play.shoot(kicks[i]));
    });

    // The middle of each run of directions that does the same useful thing; it is the likeliest to bear
    // straying. Kicks of one ball, power and spin lie together, by rising rotation.
    const int step = sweepStep();
    std::vector<Kick> middles;
    std::vector<ShotOutcome> middleOutcomes;
    std::vector<Kick> quiet;
    for (size_t i = 0; i < kicks.size();) {
      size_t last = i;
      while (last + 1 < kicks.size() && kicks[last + 1].rotation == kicks[last].rotation + step &&
             kicks[last + 1].power == kicks[i].power && kicks[last + 1].spinX == kicks[i].spinX &&
             kicks[last + 1].spinY == kicks[i].spinY && kicks[last + 1].elevation == kicks[i].elevation &&
             outcomes[last + 1] == outcomes[i]) {
        ++last;
      }
      // A kick that pots the cue ball, ball 0, is dropped even if its level is Clean.
      const bool clean =
          outcomes[i].level == ErrorLevel::Clean &&
          std::ranges::none_of(outcomes[i].pots, [](const auto& pot) { return pot.first == 0; });
      // With an aim tolerance of 5 the step is 20 and two directions are enough: 100 and 120 give
      // 110, 10 from either end. With a tolerance of 30 the step is also 30, and it takes three
      // for the middle to have 30 on both sides.
      if (clean && last >= i + (step > tolerance_.aim ? 1 : 2)) {
        Kick middle = kicks[i];
        // Brings the rotation back into 0 to 35999: a run from -40 to 20 has its middle at -10,
        // which becomes 35990. The second remainder is needed because % keeps the sign in C++.
        middle.rotation = ((kicks[i].rotation + kicks[last].rotation) / 2 % 36000 + 36000) % 36000;
        (outcomes[i].pots.empty() ? quiet : middles).push_back(middle);
        // Has to grow together with middles, as the second pass pairs the two by index.
        if (!outcomes[i].pots.empty()) middleOutcomes.push_back(outcomes[i]);
      }
      i = last + 1;
    }
    // Shots that only move the cue ball to a better place, a few of them spread over the directions.
    const size_t quietShare = std::min<size_t>(quiet.size(), 48);
    // Takes evenly spaced entries: of 96 quiet kicks every second one. With no quiet kicks the
    // loop does not run, so it never divides by zero.
    for (size_t k = 0; k < quietShare; ++k) {
      middles.push_back(quiet[k * quiet.size() / quietShare]);
      middleOutcomes.push_back({});
    }

    std::vector<std::optional<Child>> checked(middles.size());
    parallel(middles.size(), [&](size_t i) {
      const Kick& kick = middles[i];
      LevelPlay play(from);
      const ShotReport report = play.shoot(kick);
      const ShotOutcome outcome = outcomeOf(report);
      // The middle may lie between two directions of the sweep and then has not been played yet,
      // so it has to show the run's outcome itself before its strays are tested against it.
      if (outcome != middleOutcomes[i]) return;
      const std::vector<Kick> strays = straysOf(kick, tolerance_);
      for (const Kick& stray : strays) {
        LevelPlay again(from);
        if (outcomeOf(again.shoot(stray)) != outcome) return;
      }
      // Now with the whole level behind it, for the stars.
      LevelPlay whole(setup_);
      for (const Shot& shot : prefix) whole.shoot(shot.kick);
      whole.shoot(kick);
      Child child{.shot = {kick}, .outcome = outcome, .cueEnd = whole.board().positionOfBall(kCueBall)};
      const Stars stars = whole.stars();
      child.stars = stars[0] + stars[1] + stars[2];
      if (whole.isWon()) {
        // A win ends the game, so stars still missing at that point cannot be earned any more.
        if (child.stars < kGoalCount) return;
        child.solved = true;
      }
      if (!whole.isWon() && !stillPossible(whole)) return;
      // Stars weigh most, then pots and the next position, while hard kicks and spin cost a
      // little. Two stars, one pot, three pots on offer and power 57 without spin give 200 + 20 +
      // 24 - 7.2 = 236.8.
      child.score = child.stars * 100.0 + static_cast<double>(outcome.pots.size()) * 20 -
                    (outcome.pots.empty() ? 40 : 0) +
                    std::min(potsOnOffer(whole.board().getBalls(), whole.ballsLeftToPot()), 6) * 8.0 -
                    std::max(0, kick.power - 45) * 0.6 - (kick.spinX != 100 || kick.spinY != 100 ? 4 : 0);
      checked[i] = child;
    });

    std::vector<Child> children;
    for (auto& child : checked) {
      if (child) children.push_back(*child);
    }
    // The slots keep the order of middles and the sort is stable, so equal scores do not depend on
    // which thread finished first.
    std::ranges::stable_sort(children, [](const Child& a, const Child& b) { return a.score > b.score; });
    return children;
  }

  /// False when a goal not yet met can no longer be: its ball has gone, or too few balls are left for it.
  bool stillPossible(const LevelPlay& play) const {
    const Stars stars = play.stars();
    const std::vector<int> left = play.ballsLeftToPot();
    for (size_t i = 0; i < setup_.goals.size() && i < kGoalCount; ++i) {
      if (stars[i]) continue;
      const RuleModel& goal = *setup_.goals[i];
      // Ball 0 means any ball and is never gone by itself; the test for an empty table after the
      // switch covers that case.
      const auto gone = [&](int ball) { return ball != 0 && std::ranges::count(left, ball) == 0; };
      switch (goal.getId()) {
        case RuleType::PotIntoPocket:
        case RuleType::PotPastStar:
        case RuleType::PotAvoidingBalls:
          if (gone(goal.intParam(0))) return false;
          break;
        case RuleType::PotAndStopInArea:
          if (gone(goal.intParam(1))) return false;
          break;
        case RuleType::PotTwoAtOnce:
          if (left.size() < 2) return false;
          break;
        default:
          break;
      }
      if (left.empty()) return false;
    }
    return true;
  }

  const Level& level_;
  // Kept as references, as is the level, so both must outlive the Search. In solve it lives for a
  // single expression.
  const SolveOptions& options_;
  LevelSetup setup_;
  Tolerance tolerance_;
  Clock::time_point deadline_;
  std::vector<Shot> fixed_;
  int limit_ = 0;
  std::map<std::vector<int>, std::vector<Child>> seen_;
};

}  // namespace

// Gives nothing when the time runs out or no depth up to the limit succeeds. The level itself is
// not changed; storing the result is up to the caller.
std::optional<std::vector<Shot>> solve(const Level& level, const SolveOptions& options) {
  return Search(level, options).run();
}

}  // namespace kavo::levels
