/*
 * Counts the steps that the game's file layer asks about and makes the chosen one go wrong, by
 * killing the process or by answering with a disk-full error. installDiskFault hands onStep to
 * that layer.
 */
#include "play/saves/DiskFaults.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "engine/files/AtomicFile.h"

namespace trial {
namespace {

std::atomic<long> steps{0};
std::atomic<long> failures{0};
Fault fault = Fault::None;
long faultStep = 0;

int onStep(engine::files::DiskStep, const std::string&) {
  const long step = ++steps;
  // With faultStep 3, FailFrom hits steps 3, 4 and on; the other faults hit 3 alone.
  const bool hit = fault == Fault::FailFrom ? step >= faultStep : step == faultStep;
  if (!hit) return 0;
  if (fault == Fault::KillAt) ::kill(::getpid(), SIGKILL);
  ++failures;
  return ENOSPC;
}

}  // namespace

Fault faultNamed(const std::string& name) {
  if (name == "kill-at") return Fault::KillAt;
  if (name == "fail-at") return Fault::FailAt;
  if (name == "fail-from") return Fault::FailFrom;
  throw std::invalid_argument("no fault is called " + name);
}

void installDiskFault(Fault chosen, long step) {
  fault = chosen;
  // The first step is 1, so 0 never matches.
  faultStep = chosen == Fault::None ? 0 : step;
  engine::files::setDiskCheck(onStep);
}

long diskSteps() { return steps; }
long diskFailures() { return failures; }

}  // namespace trial
