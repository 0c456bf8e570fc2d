// Counts heap allocations, by replacing the global operator new for the whole benchmark program.
#pragma once

#include <cstdint>

namespace bench {

/// Made by the calling thread so far.
uint64_t allocationCount();

}  // namespace bench
