// Counts jobs down once a second on a thread of its own, and hands the due ones to the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/core/Job.h"

namespace tarvo {

/// Call it from the main thread. The worker follows `engine::clock`, also when a test drives it.
class CronJob : public engine::RefCounted {
 public:
  /// The scheduler that the application manager and the counting labels share.
  static CronJob* getInstance();

  /// Starts the worker, which idles until there is a job.
  CronJob();
  ~CronJob() override;

  /// An idle worker makes its first pass at once. Adding a job twice changes nothing.
  void addJob(engine::Shared<Job> job);
  /// A removed job does not run, even when it is already due.
  void removeJob(Job* job);
  void removeJobsNamed(std::string_view identify);
  void removeAllJobs();

  /// No pass is made while paused. Neither call needs the other before it.
  void pause() { setPaused(true); }
  void resume() { setPaused(false); }
  /// Ends the worker, keeping the jobs. `engine::shutDownThreads` does this too, when the engine stops.
  void stop();
  /// Starts the worker again after `stop`, not paused, as a new engine run begins in the foreground; nothing
  /// happens while it runs.
  void start();

  /// Seconds between passes.
  int getTimeSleep() const { return timeSleep_; }
  void setTimeSleep(int seconds) { timeSleep_ = seconds; }
  bool isRunning() const { return running_; }

 private:
  void setRunning(bool running) { running_ = running; }
  void setPaused(bool paused);
  void removeJobsIf(const std::function<bool(const Job&)>& matches);
  void work();
  void makePass();

  std::atomic<int> timeSleep_ = 1;
  std::atomic<bool> running_ = true;
  std::mutex mutex_;  // guards the next three
  std::vector<engine::Shared<Job>> jobs_;
  bool paused_ = false;
  bool stop_ = false;
  std::condition_variable changed_;
  engine::Subscription shutdown_;
  std::thread worker_;
};

}  // namespace tarvo
