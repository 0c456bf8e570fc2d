// Looks for a way to win a level with every star, shot by shot, by playing many kicks from each position
// through the real simulation and referees and keeping those that still work when they stray a little.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "levels/LevelCheck.h"

namespace kavo::levels {

struct SolveOptions {
  int season = 1;
  int maxShots = 6;     // never more than the level's turns
  double seconds = 60;  // given up after this long
  int threads = 8;
  int branching = 4;                            // positions tried after each shot
  bool spin = true;                             // off for the first season
  std::function<void(const std::string&)> log;  // progress, when set
};

std::optional<std::vector<Shot>> solve(const Level& level, const SolveOptions& options);

}  // namespace kavo::levels
