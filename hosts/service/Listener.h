// The HTTP server of the local service, which gives each connection a few seconds to send its request: a
// caller that trickles its bytes would otherwise keep a worker from everybody else for as long as it liked.
#pragma once

#include <httplib.h>

#include <chrono>

namespace service {

class Listener : public httplib::Server {
 public:
  using Clock = std::chrono::steady_clock;

  /// Serves on `workers` threads.
  explicit Listener(size_t workers);

  /// A request sent on loopback arrives in a moment; one that has not arrived whole in this time is given up.
  static constexpr Clock::duration kRequestTime = std::chrono::seconds(3);
  /// A caller that reads nothing of the reply is given up after this long without progress.
  static constexpr Clock::duration kWriteTime = std::chrono::seconds(5);

 private:
  /// Serves one request on the connection, then closes it. Bytes that have come are read at any time, but a
  /// read that would wait past `kRequestTime` after the connection was accepted gives up: so a request that
  /// waited for a worker is still served, while one that trickles in is not, however many come at once.
  bool process_and_close_socket(socket_t socket) override;
};

}  // namespace service
