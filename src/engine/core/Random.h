// The game's random numbers. Each thread has its own sequence, which differs from run to run unless seeded.
#pragma once

#include <cstdint>

namespace engine::random {

void seed(uint64_t value);

/// From `low` to `high`, both included.
int between(int low, int high);

/// From 0 up to, but not including, 1.
double unit();

}  // namespace engine::random
