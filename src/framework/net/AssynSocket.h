// A TCP connection that connects and receives on a thread of its own and reports through virtual handlers.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "framework/net/SelectIO.h"

namespace Network {

/// Any thread may call the public operations. The handlers run on the connection's thread, one at a time,
/// and may start the next connection. A subclass calls `stopAndWait` in its destructor.
class AssynSocket {
 public:
  enum class State { Idle = 0, Connecting = 1, Connected = 2, Receiving = 3, Finished = 4 };
  enum class ConnectResult { Failed = -1, Connected = 0, TimedOut = 1 };

  virtual ~AssynSocket() { stopAndWait(); }

  /// Makes a fresh socket set. Only while no connection is under way.
  void init() { select_.init(); }

  /// Gives 0, or -1 while a connection is under way. The host is a numeric address.
  int start(const std::string& host, int port);
  /// Ends the connection, or the attempt; the handlers hear of it as usual.
  virtual void stop();
  /// Also waits for the last handler to return, so not for a handler to call.
  void stopAndWait();

  /// Writes every byte, waiting for room as long as the peer keeps reading. A failure ends the connection.
  virtual bool send(std::string_view bytes);
  /// One attempt: the number of bytes taken, or -1.
  long write(std::string_view bytes);

  State getState() const { return state_; }
  bool isConnected() const;
  /// Neither connecting nor connected.
  bool canStart() const;
  /// Real seconds without data before `onNoEvent`, and without room before `send` gives up.
  void setTimeOut(double seconds) { timeOut_ = seconds; }

 protected:
  virtual void handleOpen(ConnectResult) {}
  /// Should `read`: it is called for as long as bytes, or the end of the stream, are waiting.
  virtual void handleRead() {}
  virtual void onNoEvent() {}
  virtual void handleClose() {}
  /// The last call for a connection that had opened.
  virtual void handleFinishReceive() {}

  /// The rest is for handlers. A read gives what is waiting, up to `size`; at the end of the stream, or on
  /// an error, it closes the connection.
  size_t read(size_t size, char* buffer);
  std::string read(size_t size);
  void close();

 private:
  std::shared_ptr<Socket> currentSocket();
  ConnectResult connect(const IPAddress& address);
  void open(ConnectResult result);
  void run();
  void dropSocket(State next);

  std::atomic<State> state_ = State::Idle;
  std::atomic<double> timeOut_ = 15;
  std::atomic<bool> stopping_ = false;
  SelectIO select_{1};    // the connection's thread alone uses it
  std::mutex sendMutex_;  // keeps two senders' bytes apart

  std::mutex mutex_;  // guards the rest
  /// Shared with senders, so that its descriptor is not closed and reused under them. Only the connection's
  /// thread replaces it.
  std::shared_ptr<Socket> socket_;
  bool joining_ = false;
  std::thread thread_;
};

}  // namespace Network
