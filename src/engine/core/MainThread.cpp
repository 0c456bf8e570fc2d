/*
 * Passes tasks from any thread through a locked mailbox to the frame loop, which takes the whole
 * batch and runs it unlocked.
 */
#include "engine/core/MainThread.h"

#include <chrono>
#include <iterator>
#include <mutex>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

using Tasks = std::vector<std::function<void()>>;

struct Mailbox {
  std::mutex mutex;
  Tasks tasks;
  Signal<> shutdown;
};

Mailbox& mailbox() { return immortal<Mailbox>(); }

// Emptying the queue in one step keeps the lock short, and lets a running task queue another
// without deadlock.
Tasks takeTasks() {
  const std::lock_guard lock(mailbox().mutex);
  return std::exchange(mailbox().tasks, {});
}

}  // namespace

void runOnMainThread(std::function<void()> task) {
  const std::lock_guard lock(mailbox().mutex);
  mailbox().tasks.push_back(std::move(task));
}

void runMainThreadTasks() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kTasksShareOfFrame);
  Tasks tasks = takeTasks();
  auto next = tasks.begin();
  while (next != tasks.end()) {
    (*next++)();
    // Checked after a task, so each call with work waiting runs at least one.
    if (std::chrono::steady_clock::now() >= end) break;
  }
  if (next == tasks.end()) return;
  // Those left over go ahead of any queued meanwhile, so that the order stays that of the asking.
  const std::lock_guard lock(mailbox().mutex);
  Tasks& queued = mailbox().tasks;
  // If A of A, B, C uses up the time while D is queued, the queue becomes B, C, D.
  queued.insert(queued.begin(), std::make_move_iterator(next), std::make_move_iterator(tasks.end()));
}

Subscription onShutdown(std::function<void()> stop) { return mailbox().shutdown.connect(std::move(stop)); }

void shutDownThreads() {
  // Comes first, so that tasks queued by threads while they stop are dropped too.
  mailbox().shutdown.emit();
  takeTasks();
}

}  // namespace engine
