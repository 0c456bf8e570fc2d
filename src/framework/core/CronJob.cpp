#include "framework/core/CronJob.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"

namespace tarvo {
namespace {

/// A driven clock wakes nobody when it jumps, so the worker looks at it this often.
constexpr double kDrivenClockPoll = 0.001;  // s

}  // namespace

CronJob* CronJob::getInstance() { return &engine::immortal<CronJob>(); }

CronJob::CronJob() : shutdown_(engine::onShutdown([this] { stop(); })) { start(); }

CronJob::~CronJob() { stop(); }

void CronJob::addJob(engine::Shared<Job> job) {
  const std::lock_guard lock(mutex_);
  if (!job || std::find(jobs_.begin(), jobs_.end(), job) != jobs_.end()) return;
  jobs_.push_back(std::move(job));
  changed_.notify_one();
}

void CronJob::removeJob(Job* job) {
  if (!job) return;
  job->setRemoved(true);
  removeJobsIf([job](const Job& other) { return &other == job; });
}

void CronJob::removeJobsNamed(std::string_view identify) {
  removeJobsIf([identify](const Job& job) { return job.getIdentify() == identify; });
}

void CronJob::removeAllJobs() {
  removeJobsIf([](const Job&) { return true; });
}

void CronJob::removeJobsIf(const std::function<bool(const Job&)>& matches) {
  // Freed after the lock is given up: what a job's function holds may itself remove jobs as it goes.
  std::vector<engine::Shared<Job>> removed;
  const std::lock_guard lock(mutex_);
  std::erase_if(jobs_, [&](const engine::Shared<Job>& job) {
    if (!matches(*job)) return false;
    job->setRemoved(true);
    job->due_ = false;
    removed.push_back(job);
    return true;
  });
}

void CronJob::setPaused(bool paused) {
  const std::lock_guard lock(mutex_);
  paused_ = paused;
  changed_.notify_one();
}

void CronJob::stop() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    changed_.notify_one();
  }
  if (worker_.joinable()) worker_.join();
}

void CronJob::start() {
  if (worker_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stop_ = false;
    paused_ = false;
  }
  setRunning(true);
  worker_ = std::thread([this] { work(); });
}

void CronJob::work() {
  std::unique_lock lock(mutex_);
  double nextPass = 0;
  while (!stop_) {
    const double now = engine::clock::now();
    if (paused_ || jobs_.empty()) {
      changed_.wait(lock);
    } else if (now < nextPass) {
      const double wait = engine::clock::isDriven() ? kDrivenClockPoll : nextPass - now;
      changed_.wait_for(lock, std::chrono::duration<double>(wait));
    } else {
      makePass();
      nextPass = now + timeSleep_;
    }
  }
  setRunning(false);
}

void CronJob::makePass() {
  // Jobs that leave go to the main thread as well, so that what they hold is freed there.
  std::vector<engine::Shared<Job>> passed = jobs_;
  std::erase_if(jobs_, [](const auto& job) { return job->isRemoved() || job->isWillRemove(); });
  for (const auto& job : jobs_) {
    job->setTime(std::max(job->getTime(), 1) - 1);
    if (!job->isTimeOut()) continue;
    if (job->needRemove()) job->setWillRemove(true);
    job->due_ = true;
  }
  // Passes that pile up behind a stalled main thread run each job once.
  engine::runOnMainThread([passed = std::move(passed)] {
    for (const auto& job : passed) {
      if (job->due_.exchange(false)) job->execute();
    }
  });
}

}  // namespace tarvo
