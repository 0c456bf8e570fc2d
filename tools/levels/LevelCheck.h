// What makes a level fit to ship: a layout that the table can hold, three goals that can be met, and a
// recorded win with every star that the real referees accept and that a person can repeat.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levels/LevelSource.h"

namespace kavo::levels {

/// How far a person's shot may stray from the recorded one and still do the same.
struct Tolerance {
  int aim = 0;    // hundredths of a degree, either way
  int power = 0;  // either way
};

/// Generous in the first two seasons, where players learn.
Tolerance toleranceOf(int season);

/// The kicks that a player who means `kick` may play instead: every aim within the tolerance, a twentieth of
/// a degree apart or finer, and every power within it.
std::vector<Kick> straysOf(const Kick& kick, Tolerance tolerance);

/// The balls that a shot potted and their pockets from 1, in the order they fell.
using Pots = std::vector<std::pair<int, int>>;

struct ShotOutcome {
  ErrorLevel level = ErrorLevel::Clean;
  Pots pots;

  bool operator==(const ShotOutcome&) const = default;
};

ShotOutcome outcomeOf(const ShotReport& report);

/// Problems of the layout and the goals, without playing. Empty when there are none.
std::vector<std::string> layoutFaults(const Level& level);

/// How closely a solution is looked at.
enum class Scrutiny {
  Replay,  // it wins with three stars within the turns, with clean shots
  Strays,  // and each shot does the same when it strays by the season's tolerance
};

/// Problems of the recorded solution. Empty when there are none.
std::vector<std::string> solutionFaults(const Level& level, int season, Scrutiny scrutiny = Scrutiny::Strays);

/// Every fault of the season's levels, each with its number: "level 17: ...".
std::vector<std::string> levelFaults(const Season& season, int key, Scrutiny scrutiny = Scrutiny::Strays);

/// How far a recorded kick may stray each way and still pot the same, up to a limit.
struct Margin {
  int aimBelow = 0;  // hundredths of a degree
  int aimAbove = 0;
  int powerBelow = 0;
  int powerAbove = 0;
};

/// For each kick of the solution but a break, in order. Aims are tried to the hundredth of a degree, up to
/// two.
std::vector<Margin> marginsOf(const Level& level);

/// Plays the first `shots` kicks of the solution; the play is left after them.
void playSolution(LevelPlay& play, const Level& level, size_t shots);

}  // namespace kavo::levels
