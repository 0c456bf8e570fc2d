/*
 * Reads the system clocks until `drive` is called, and a counter moved by `advance` from then on.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

std::atomic<bool> driven{false};
std::atomic<double> drivenNow{0};
std::atomic<double> drivenWallOffset{0};

template <class Source>
double read() {
  return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

double now() { return driven ? drivenNow.load() : read<std::chrono::steady_clock>(); }

double wallTime() { return driven ? drivenNow + drivenWallOffset : read<std::chrono::system_clock>(); }

void drive(double wallTime) {
  // Only the offset changes, so setting the calendar again leaves `now` alone. It is stored before
  // the flag, so a thread that sees `driven` set sees it too.
  drivenWallOffset = wallTime - drivenNow;
  driven = true;
}

void advance(double seconds) { drivenNow += seconds; }

bool isDriven() { return driven; }

}  // namespace engine::clock
