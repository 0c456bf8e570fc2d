// Sends HTTP and HTTPS requests on a thread of its own and answers them on the main thread. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/http/HttpRequest.h"

namespace engine {

class HttpWorker;

/// The time-outs are in real seconds, whatever drives the engine's clock.
struct HttpLimits {
  double connectTimeout = 30;
  double totalTimeout = 60;
  size_t largestReply = size_t{16} << 20;
};

class HttpClient {
 public:
  static HttpClient* getInstance();
  /// For `getInstance` alone: replies are delivered to that instance.
  HttpClient();
  ~HttpClient();

  /// Starts the request now, beside any others.
  void sendImmediate(Shared<HttpRequest> request);
  /// Starts the request once all that were queued before it have been answered.
  void sendQueued(Shared<HttpRequest> request);

  /// Changes hold for the requests started from then on.
  HttpLimits& limits() { return limits_; }

  /// Every request sent has had its callback.
  bool isIdle() const { return started_.empty() && queue_.empty(); }

  /// Abandons all requests, without their callbacks, and ends the thread; a later request starts it again.
  /// `shutDownThreads` does this too.
  void stop();

 private:
  using Ticket = uint64_t;
  static constexpr Ticket kNoTicket = 0;

  Ticket start(Shared<HttpRequest> request);
  void startNextQueued();
  void finish(Ticket ticket, HttpResponse response);

  HttpLimits limits_;
  std::unique_ptr<HttpWorker> worker_;
  std::map<Ticket, Shared<HttpRequest>> started_;
  std::deque<Shared<HttpRequest>> queue_;
  Ticket lastTicket_ = kNoTicket;
  Ticket queueTicket_ = kNoTicket;  // of the one queued request that is under way
  Subscription shutdown_;
};

}  // namespace engine
