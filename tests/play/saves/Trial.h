// The trials: the game is started in processes of its own, killed or given a failing disk, and started again;
// each start must reach the map with every star that was saved before.
#pragma once

#include <cstdint>
#include <string>

#include "play/saves/DiskFaults.h"

namespace trial {

struct KillTrial {
  int rounds = 20;
  uint64_t seed = 1;
  /// A kill comes at a moment drawn evenly from the launch to this many seconds after it.
  double latestKill = 1;
  /// Rounds run on so many data directories side by side.
  int chains = 1;
};

struct StepTrial {
  Fault fault = Fault::KillAt;
  /// Wins played on a new data directory, over whose file steps the fault comes in turn.
  int wins = 2;
  /// Steps tried, drawn by the seed; 0 tries each one.
  int sample = 0;
  uint64_t seed = 1;
  int jobs = 1;
};

/// Each prints what it found and returns the number of faults.
int runKillTrial(const std::string& program, const KillTrial& trial);
int runStepTrial(const std::string& program, const StepTrial& trial);

}  // namespace trial
