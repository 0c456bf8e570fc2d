// The thread on which all transfers run side by side. Private to the HTTP client.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class HttpTransfer;

class HttpWorker {
 public:
  HttpWorker();
  /// Abandons the transfers under way and joins the thread.
  ~HttpWorker();

  /// The transfer finishes on the worker's thread.
  void add(std::unique_ptr<HttpTransfer> transfer);

 private:
  void run();
  void startAdded();
  void finishEnded();

  CURLM* multi_ = nullptr;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::vector<std::unique_ptr<HttpTransfer>> added_;        // under `mutex_`
  std::map<CURL*, std::unique_ptr<HttpTransfer>> running_;  // the thread's own
  std::thread thread_;
};

}  // namespace engine
