// Handing work to the main thread, and telling the other threads when to stop.
#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace engine {

/// Queues a task for the next frame. Any thread may call it.
void runOnMainThread(std::function<void()> task);

/// How long one call of `runMainThreadTasks` goes on taking tasks: a batch of heavy ones, such as many
/// pictures arriving at once, is spread over frames, so that the loop still looks at its input, and at a
/// request to end, between them.
inline constexpr double kTasksShareOfFrame = 0.1;  // s, of real time

/// Runs the tasks queued so far, in order, until they are done or their share of the frame is spent; the
/// rest, and those that they queue, wait for the next call. The frame loop calls it.
void runMainThreadTasks();

/// Whatever owns a thread stops and joins it here. Main thread only.
Subscription onShutdown(std::function<void()> stop);

/// Calls the shutdown listeners and drops the tasks still queued.
void shutDownThreads();

}  // namespace engine
