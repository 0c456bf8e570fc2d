/*
 * Runs libcurl transfers on one thread of its own. `add` queues a transfer under the mutex and
 * wakes the loop, which moves the queue into `running_`, lets libcurl work, finishes what has
 * ended and sleeps. `running_` needs no lock, as the destructor touches it only after the join.
 */
#include "engine/http/HttpWorker.h"

#include <utility>

#include "engine/http/HttpTransfer.h"

namespace engine {
namespace {

/// New work, traffic and libcurl's own timers all end the wait sooner.
constexpr int kIdleWaitMs = 60000;

}  // namespace

HttpWorker::HttpWorker() {
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
  stopping_ = true;
  // Without this the join could wait out the whole idle time.
  curl_multi_wakeup(multi_);
  thread_.join();
  // Each handle must leave the multi handle before its transfer cleans it up.
  for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
  running_.clear();
  curl_multi_cleanup(multi_);
}

void HttpWorker::add(std::unique_ptr<HttpTransfer> transfer) {
  const std::lock_guard lock(mutex_);
  added_.push_back(std::move(transfer));
  // A wakeup sent while the loop is not polling ends its next poll, so none is lost.
  curl_multi_wakeup(multi_);
}

void HttpWorker::run() {
  while (!stopping_) {
    startAdded();
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    finishEnded();
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
  }
}

void HttpWorker::startAdded() {
  std::unique_lock lock(mutex_);
  // Taken out whole, so that a callback run by `finish` below may call `add` without a deadlock.
  auto added = std::exchange(added_, {});
  lock.unlock();

  for (auto& transfer : added) {
    CURL* handle = transfer->handle();
    if (handle && curl_multi_add_handle(multi_, handle) == CURLM_OK) {
      running_.emplace(handle, std::move(transfer));
    } else {
      transfer->finish(CURLE_BAD_FUNCTION_ARGUMENT);
    }
  }
}

void HttpWorker::finishEnded() {
  int waiting = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message goes with its handle.
    const CURLcode result = message->data.result;
    const auto entry = running_.extract(message->easy_handle);
    curl_multi_remove_handle(multi_, entry.key());
    entry.mapped()->finish(result);
  }
}

}  // namespace engine
