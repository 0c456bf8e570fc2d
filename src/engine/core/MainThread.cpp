#include "engine/core/MainThread.h"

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
  for (const auto& task : takeTasks()) task();
}

Subscription onShutdown(std::function<void()> stop) { return mailbox().shutdown.connect(std::move(stop)); }

void shutDownThreads() {
  mailbox().shutdown.emit();
  takeTasks();
}

}  // namespace engine
