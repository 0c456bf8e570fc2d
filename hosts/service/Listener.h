// The HTTP server of the local service, which gives each connection a few seconds to send its request, and
// reads only so much of it: a caller that trickles its bytes would otherwise keep a worker from everybody
// else for as long as it liked, and one that pours them in would fill the memory of the process that the
// service shares.
#pragma once

#include <httplib.h>

#include <chrono>

namespace service {

class Listener : public httplib::Server {
 public:
  using Clock = std::chrono::steady_clock;

  /// Serves on `workers` threads, and takes no request whose body is longer than `largestBody` bytes.
  Listener(size_t workers, size_t largestBody);

  /// A request sent on loopback arrives in a moment; one that has not arrived whole in this time is given up.
  static constexpr Clock::duration kRequestTime = std::chrono::seconds(3);
  /// A caller that reads nothing of the reply is given up after this long without progress.
  static constexpr Clock::duration kWriteTime = std::chrono::seconds(5);
  /// The request line and headers that the game sends take a few hundred bytes.
  static constexpr size_t kLargestHead = size_t{64} * 1024;

 private:
  /// Serves one request on the connection, then closes it. Bytes that have come are read at any time, but a
  /// read that would wait past `kRequestTime` after the connection was accepted gives up: so a request that
  /// waited for a worker is still served, while one that trickles in is not, however many come at once. Nor
  /// is more read than a head and the largest body, whichever way the body is framed: the library holds to
  /// the largest body only when its length is announced, and keeps the pieces of a chunked one without end.
  bool process_and_close_socket(socket_t socket) override;

  size_t largestRequest_;
};

}  // namespace service
