#include "engine/core/Memory.h"

#include <cstdlib>  // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

#if defined(__GLIBC__)
/// The C library's own first thresholds for giving a block a mapping of its own, and for giving back the free
/// top of the heap.
constexpr int kLargeBlock = 128 * 1024;  // bytes
constexpr int kFreeTop = 128 * 1024;     // bytes
#endif

}  // namespace

void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  // Each time a mapped block is freed, the C library raises the threshold to that block's size, up to 32 MiB,
  // and the free top of the heap that it keeps to twice that, so that the pictures of the screens that follow
  // come from the heap, whose freed middle it keeps for the life of the process: a game that passes from
  // screen to screen for an hour grows by megabytes. Fixed thresholds keep each large block in a mapping of
  // its own, which goes back whole when it is freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kFreeTop);
#endif
  // Other C libraries give large blocks back of their own accord.
}

}  // namespace engine
