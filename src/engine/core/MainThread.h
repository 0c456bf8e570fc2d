// Handing work to the main thread, and telling the other threads when to stop.
#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace engine {

/// Queues a task for the next frame. Any thread may call it.
void runOnMainThread(std::function<void()> task);

/// Runs the tasks queued so far; those that they queue wait for the next call. The frame loop calls it.
void runMainThreadTasks();

/// Whatever owns a thread stops and joins it here. Main thread only.
Subscription onShutdown(std::function<void()> stop);

/// Calls the shutdown listeners and drops the tasks still queued.
void shutDownThreads();

}  // namespace engine
