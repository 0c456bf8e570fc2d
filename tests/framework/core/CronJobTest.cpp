/*
 * Lets CronJob's own thread count jobs down against a clock that the tests drive by hand, while
 * the test thread plays the main thread. A job whose time ends is handed over as a main-thread
 * task, so it runs only when the test drains those tasks, and its name then appears in ran_.
 */
#include "framework/core/CronJob.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "support/engine/HttpServer.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;

class CronJobThreadsTest : public testing::Test {
 protected:
  CronJobThreadsTest() { engine::clock::drive(0); }

  engine::Shared<Job> job(const std::string& name, int seconds) {
    return engine::make<Job>(name, seconds, [this, name, main = std::this_thread::get_id()] {
      EXPECT_EQ(std::this_thread::get_id(), main);
      ran_ += name;
    });
  }

  /// Waits for the pass that counts the job down to `seconds`, and runs nothing that it hands over.
  void awaitPass(const Job& job, int seconds) {
    while (job.getTime() != seconds) std::this_thread::yield();
    cron_->removeJobsNamed("nobody");  // takes the list's lock, which the pass holds to its end
  }

  std::string ran_;
  engine::Shared<CronJob> cron_ = engine::make<CronJob>();
};

TEST_F(CronJobThreadsTest, RunsAJobOnceInThePassThatEndsItsTime) {
  const auto witness = job("witness", 100);
  // The pause gets all three jobs into the list before the first pass, so they are counted from
  // the same start.
  cron_->pause();
  for (const auto& each : {witness, job("a", 0), job("b", 3)}) cron_->addJob(each);
  cron_->resume();

  int passes = 0;
  // Job b falls 3, 2, 1, 0 and so joins in the third pass, while a, with no time to wait, runs in
  // the first.
  for (const char* expected : {"a", "a", "ab", "ab"}) {
    awaitPass(*witness, 100 - ++passes);
    engine::runMainThreadTasks();
    EXPECT_EQ(ran_, expected);
    engine::clock::advance(1);
  }
}

TEST_F(CronJobThreadsTest, ARemovedJobDoesNotRunEvenWhenDue) {
  const auto due = job("due", 1);
  cron_->addJob(due);
  awaitPass(*due, 0);
  // The pass has already handed the job over, so the removal must also stop a task that is waiting
  // to run.
  cron_->removeJob(due.get());
  engine::runMainThreadTasks();
  EXPECT_EQ(ran_, "");
  EXPECT_EQ(due->useCount(), 1);
}

TEST_F(CronJobThreadsTest, MakesNoPassWhilePausedHoweverTheCallsPairUp) {
  cron_->resume();
  cron_->pause();
  cron_->pause();
  // One resume must undo both pauses, and the resume made before them must not count in advance.
  const auto waiting = job("waiting", 1);
  cron_->addJob(waiting);
  engine::clock::advance(10);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(waiting->getTime(), 1);
  cron_->resume();
  EXPECT_TRUE(support::runTasksUntil([&] { return ran_ == "waiting"; }));
}

TEST_F(CronJobThreadsTest, WakesForEveryFirstJobStopsAtShutdownAndStartsAgainUnpaused) {
  cron_->setTimeSleep(0);
  for (size_t count = 1; count <= 100; ++count) {
    cron_->addJob(job("x", 0));
    ASSERT_TRUE(support::runTasksUntil([&] { return ran_.size() == count; }));
  }
  cron_->pause();
  engine::shutDownThreads();
  EXPECT_FALSE(cron_->isRunning());

  // No resume follows the pause above, so y can run only if start clears it.
  cron_->start();
  cron_->addJob(job("y", 0));
  EXPECT_TRUE(support::runTasksUntil([&] { return ran_.ends_with("y"); }));
  EXPECT_TRUE(cron_->isRunning());
}

}  // namespace
}  // namespace tarvo
