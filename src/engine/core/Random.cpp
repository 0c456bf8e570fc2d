#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

// The standard distributions differ between libraries; only the generator's own output is fixed.
std::mt19937_64& generator() {
  thread_local std::mt19937_64 instance{std::random_device{}()};
  return instance;
}

}  // namespace

void seed(uint64_t value) { generator().seed(value); }

int between(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<int64_t>(generator()() % span));
}

double unit() { return static_cast<double>(generator()() >> 11) * 0x1p-53; }

}  // namespace engine::random
