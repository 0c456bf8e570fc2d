/*
 * Runs one TCP connection at a time on a thread of its own. `start` launches the thread, `connect`
 * makes the attempt, `open` reports its result, and `run` waits for data and calls the handlers
 * until `socket_` is gone. Other threads send through a shared pointer to the socket and ask for
 * the end with `stop`; the connection's thread then drops the socket itself.
 */
#include "framework/net/AssynSocket.h"

#include <sys/epoll.h>

#include <cerrno>

namespace Network {
namespace {

constexpr double kConnectTimeOut = 3;  // s
constexpr uint32_t kFailureEvents = EPOLLERR | EPOLLHUP;

bool mayTryAgain() { return errno == EWOULDBLOCK || errno == EINTR; }

}  // namespace

bool AssynSocket::isConnected() const {
  const State state = state_;
  return state == State::Connected || state == State::Receiving;
}

bool AssynSocket::canStart() const {
  const State state = state_;
  return state == State::Idle || state == State::Finished;
}

int AssynSocket::start(const std::string& host, int port) {
  const std::lock_guard lock(mutex_);
  // Test and change of state share one lock, so two callers cannot both begin. `joining_` keeps a
  // handler from starting a thread that `stopAndWait` would not join.
  if (joining_ || !canStart()) return -1;
  state_ = State::Connecting;
  stopping_ = false;
  // The caller may be a handler on the previous thread, so it is the new thread that waits for that one.
  thread_ = std::thread([this, address = IPAddress(host, port), previous = std::move(thread_)]() mutable {
    if (previous.joinable()) previous.join();
    open(connect(address));
  });
  return 0;
}

void AssynSocket::stop() {
  const std::lock_guard lock(mutex_);
  // `connect` tests this flag under the same lock, so a stop that arrives before there is a socket
  // still ends the attempt.
  stopping_ = true;
  if (socket_) socket_->willCloseSocket();
}

void AssynSocket::stopAndWait() {
  std::unique_lock lock(mutex_);
  joining_ = true;
  std::thread last = std::move(thread_);
  lock.unlock();
  // Called without the lock, which `stop` takes itself, and qualified, so that no subclass's
  // override runs.
  AssynSocket::stop();
  if (last.joinable()) last.join();
  lock.lock();
  joining_ = false;
}

std::shared_ptr<Socket> AssynSocket::currentSocket() {
  const std::lock_guard lock(mutex_);
  return isConnected() ? socket_ : nullptr;
}

bool AssynSocket::send(std::string_view bytes) {
  const std::lock_guard lock(sendMutex_);
  const auto socket = currentSocket();
  if (!socket) return false;
  while (!bytes.empty()) {
    const long sent = socket->send(bytes.data(), bytes.size());
    if (sent >= 0) {
      // Of 10 bytes with 4 taken, the next round offers the remaining 6.
      bytes.remove_prefix(sent);
    } else if (!mayTryAgain()) {
      return false;
    } else if (!socket->awaitRoom(timeOut_)) {
      // The peer could make no sense of whatever followed half a message.
      socket->willCloseSocket();
      return false;
    }
  }
  return true;
}

long AssynSocket::write(std::string_view bytes) {
  const auto socket = currentSocket();
  return socket ? socket->send(bytes.data(), bytes.size()) : -1;
}

AssynSocket::ConnectResult AssynSocket::connect(const IPAddress& address) {
  {
    const std::lock_guard lock(mutex_);
    socket_ = std::make_shared<Socket>();
    if (stopping_ || socket_->open(address) != Socket::OpenResult::Started) return ConnectResult::Failed;
  }
  if (select_.add(socket_.get(), EPOLLOUT | kFailureEvents) != 0) return ConnectResult::Failed;
  if (select_.epoll(kConnectTimeOut).empty()) return ConnectResult::TimedOut;
  // A refused connection can be reported as writeable too, so the closed signal has to be tested
  // as well.
  return socket_->canWriteable() && !socket_->isClosed() ? ConnectResult::Connected : ConnectResult::Failed;
}

void AssynSocket::open(ConnectResult result) {
  if (result != ConnectResult::Connected) {
    // The state is Idle again before the handler runs, so the handler may call `start`.
    dropSocket(State::Idle);
    return handleOpen(result);
  }
  state_ = State::Connected;
  handleOpen(result);
  run();
  handleFinishReceive();
}

void AssynSocket::run() {
  // The state is left alone here, since the handler may already have started the next connection
  // and made it Connecting.
  if (!socket_) return;  // `handleOpen` closed it
  state_ = State::Receiving;
  if (select_.changeEvent(socket_.get(), EPOLLIN | EPOLLPRI | kFailureEvents) != 0) close();
  while (socket_) {
    if (select_.epoll(timeOut_).empty()) {
      // Silence does not end the connection; the loop waits again unless the handler closes it.
      onNoEvent();
    } else if (socket_->canReadable() && !stopping_) {
      handleRead();
    } else {
      close();
    }
  }
}

size_t AssynSocket::read(size_t size, char* buffer) {
  if (!socket_) return 0;
  const long count = socket_->receiv(size, buffer);
  if (count > 0) return count;
  if (count == Socket::kClosed || !mayTryAgain()) close();
  return 0;
}

std::string AssynSocket::read(size_t size) {
  std::string bytes(size, '\0');
  bytes.resize(read(size, bytes.data()));
  return bytes;
}

void AssynSocket::close() {
  if (!socket_) return;
  dropSocket(State::Finished);
  handleClose();
}

void AssynSocket::dropSocket(State next) {
  // Taken out of the set while the handle is still there, because `remove` finds the socket by it.
  select_.remove(socket_.get());
  const std::lock_guard lock(mutex_);
  socket_->willCloseSocket();
  socket_.reset();
  state_ = next;
}

}  // namespace Network
