// A season as its author writes it: each level's balls in metres, its goals, its turns and a recorded way to
// win it with every star. The bake turns it into the season file, and the level tool searches, checks and
// rewrites it.
//
//   {"version": 1, "unlock": 0, "levels": [
//     {"idea": "One easy pot into the corner the arrow shows",
//      "game": "free", "turns": 6, "pot": [1],
//      "places": [[0, -0.05, 0.52], [1, -0.38, 0.91]],
//      "goals": [{"ruleId": 7}, {"ruleId": 2, "params": [1, 6]}, {"ruleId": 12}],
//      "solution": [{"aim": 321.4, "power": 30}]}]}
//
// "game" is "8pool", "9pool" or "free"; "guide": false hides the aiming line. "pot" lists the balls to pot of
// a free game; the other games work it out from the table. A kick gives its aim in degrees (clockwise on
// screen, 0 towards the rack), its power 1 to 100, and optionally "spin" [x, y] in hundredths of the radius
// from the centre (y up: follow, down: draw), "elevation" in degrees and "break": true for an opening break.
// A spin point acts only with the cue raised.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "simulation/board/BoardStateCode.h"
#include "simulation/board/Kick.h"
#include "simulation/rules/LevelPlay.h"

namespace kavo::levels {

constexpr int kLevelsPerSeason = 15;

struct Shot {
  Kick kick;
  bool isBreak = false;  // spread balls apart, so that no two tries of it end alike
};

struct Level {
  std::string idea;
  std::string game;
  bool guide = true;
  int turns = 0;
  std::vector<int> pot;  // of a free game
  BallPositions places;
  std::vector<std::string> goals;  // as JSON records
  std::vector<Shot> solution;

  /// What the referees play: the balls to pot of an eight- or nine-ball game follow from the table.
  LevelSetup setup() const;
  /// The balls that the level asks for, as the season file lists them.
  std::vector<int> ballsToPot() const;
};

struct Season {
  int version = 1;
  int unlock = 0;
  std::vector<Level> levels;
};

/// Says where and what is wrong.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Season readSeason(const std::string& json);
/// The same layout as an author would write it, one line for each list, so that a rewrite changes only what
/// changed.
std::string writeSeason(const Season& season);

/// The number of a season's level among all levels, from 1.
inline int levelNumber(int season, int index) { return (season - 1) * kLevelsPerSeason + index + 1; }

}  // namespace kavo::levels
