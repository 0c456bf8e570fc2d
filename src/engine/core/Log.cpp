/*
 * Formats each line into a stack buffer and hands it to the one process-wide sink under a lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

constexpr size_t kLongestLine = 2048;

struct Output {
  std::mutex mutex;
  std::function<void(std::string_view)> sink;
  std::atomic<bool> hasSink = false;  // lets a silent log be skipped without taking the lock
};

}  // namespace

void log(const char* format, ...) {
  Output& output = immortal<Output>();
  if (!output.hasSink) return;
  const std::lock_guard lock(output.mutex);
  // The sink may have been taken away between the unlocked test and the lock.
  if (!output.sink) return;

  char line[kLongestLine];
  va_list arguments;
  va_start(arguments, format);
  // Cuts a longer message to 2047 characters and the terminator.
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  // Runs with the lock held, so a sink must not call `log` or `setLogSink`.
  output.sink(line);
}

void setLogSink(std::function<void(std::string_view)> sink) {
  Output& output = immortal<Output>();
  const std::lock_guard lock(output.mutex);
  output.sink = std::move(sink);
  output.hasSink = output.sink != nullptr;
}

}  // namespace engine
