// A non-blocking TCP socket.
#pragma once

#include <cstddef>

#include "framework/net/IPAddress.h"

namespace Network {

class Socket {
 public:
  enum class OpenResult { Started = 0, NoSocket = 1, Refused = 2 };

  /// The bits of the signal, which is the readiness last seen.
  static constexpr int kReadable = 0x03;
  static constexpr int kWriteable = 0x04;
  static constexpr int kBroken = 0x18;
  /// As a signal (it has the `kBroken` bits), and as what `receiv` gives once the peer has closed.
  static constexpr int kClosed = -1000;

  Socket() = default;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { closeSocket(); }

  /// Starts connecting; the socket becomes writeable when that has ended.
  OpenResult open(const IPAddress& address);
  /// One call each: the number of bytes, or -1 with `errno` set. A closed peer raises no signal.
  long receiv(size_t size, void* buffer);
  long send(const void* bytes, size_t length);
  /// Waits until `send` has room or would fail; false when the time runs out first.
  bool awaitRoom(double seconds);

  /// Shuts the connection down both ways, which wakes every thread that waits on it.
  void willCloseSocket();
  void closeSocket();

  /// The socket never blocks, whatever is asked.
  void setNonblocking(bool = true);
  bool setopt(int level, int option, const void* value, size_t length);
  /// -1 when the option cannot be read.
  int getOpt(int level, int option) const;

  bool canReadable() const { return signal_ & kReadable; }
  bool canWriteable() const { return signal_ & kWriteable; }
  bool isClosed() const { return signal_ & kBroken; }
  int getSignal() const { return signal_; }
  void setSignal(int signal) { signal_ = signal; }
  /// Both give the descriptor, -1 when there is none.
  int getSocket() const { return descriptor_; }
  int getHandle() const { return descriptor_; }

 private:
  int descriptor_ = -1;
  int signal_ = 0;
};

}  // namespace Network
