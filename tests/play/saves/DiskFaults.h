// What can befall the disk under a saving game: the process killed at one step of a file's replacement, or
// the disk failing at one step or full from there on. Steps count from 1 over every file the game replaces.
#pragma once

#include <string>

namespace trial {

enum class Fault {
  None,
  KillAt,    // SIGKILL just before the step
  FailAt,    // that step alone fails, as when a disk is full for a moment
  FailFrom,  // that step and every one after it fail: the disk has filled up
};

/// Fault and step are parsed from "kill-at", "fail-at" or "fail-from"; an unknown name throws.
Fault faultNamed(const std::string& name);

/// Puts the fault in the game's file layer; with `Fault::None` it only counts.
void installDiskFault(Fault chosen, long step);
/// Steps asked for so far, failed ones included.
long diskSteps();
long diskFailures();

}  // namespace trial
