// A function that the job scheduler runs on the main thread once its time has run out.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Shared.h"

namespace tarvo {

class Job : public engine::RefCounted {
 public:
  Job(std::string identify, int time, std::function<void()> function)
      : identify_(std::move(identify)), time_(time), function_(std::move(function)) {}

  /// The scheduler's worker asks these two after each count: is the job due, and is this its last turn?
  virtual bool isTimeOut() const { return time_ <= 0; }
  virtual bool needRemove() const { return time_ <= 0; }
  void execute() {
    if (!removed_ && function_) function_();
  }

  /// A name by which jobs can be removed. Main thread only.
  const std::string& getIdentify() const { return identify_; }
  void setIdentify(std::string identify) { identify_ = std::move(identify); }
  /// Seconds left.
  int getTime() const { return time_; }
  void setTime(int seconds) { time_ = seconds; }
  bool isRemoved() const { return removed_; }
  void setRemoved(bool removed) { removed_ = removed; }
  bool isWillRemove() const { return willRemove_; }
  void setWillRemove(bool willRemove) { willRemove_ = willRemove; }

 private:
  friend class CronJob;

  std::string identify_;
  std::atomic<int> time_;
  std::atomic<bool> removed_ = false;
  std::atomic<bool> willRemove_ = false;
  std::atomic<bool> due_ = false;  // handed to the main thread and not yet run
  std::function<void()> function_;
};

}  // namespace tarvo
