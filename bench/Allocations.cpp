/*
 * Replaces the global allocation functions with malloc and free, adding one to the calling
 * thread's counter per request.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t count = 0;

}  // namespace

uint64_t bench::allocationCount() { return count; }

void* operator new(std::size_t size) {
  ++count;
  // malloc(0) may return null, which would throw here, so zero becomes one.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++count;
  return std::malloc(size > 0 ? size : 1);
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
