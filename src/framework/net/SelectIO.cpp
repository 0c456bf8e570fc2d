/*
 * Wraps an epoll descriptor and a list of the sockets registered with it. `epoll` turns the
 * kernel's events into signals stored on the sockets, which callers then query there.
 */
#include "framework/net/SelectIO.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <cerrno>

namespace Network {
namespace {

// The bits are combined: a peer that hangs up with data left gives both closed and readable, so
// the rest can still be read.
int signalOf(uint32_t events) {
  return (events & (EPOLLERR | EPOLLHUP) ? Socket::kClosed : 0) |
         (events & (EPOLLIN | EPOLLPRI) ? Socket::kReadable : 0) |
         (events & EPOLLOUT ? Socket::kWriteable : 0);
}

}  // namespace

void SelectIO::init() {
  clear();
  descriptor_ = ::epoll_create1(EPOLL_CLOEXEC);
}

void SelectIO::clear() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  sockets_.clear();
}

int SelectIO::control(int operation, Socket* socket, uint32_t events) {
  // The kernel hands this pointer back with an event, which is how `epoll` finds the socket again.
  epoll_event event{.events = events, .data = {.ptr = socket}};
  return ::epoll_ctl(descriptor_, operation, socket->getHandle(), &event);
}

int SelectIO::add(Socket* socket, uint32_t events) {
  if (sockets_.size() > capacity_ || control(EPOLL_CTL_ADD, socket, events) != 0) return -1;
  sockets_.push_back(socket);
  return 0;
}

int SelectIO::changeEvent(Socket* socket, uint32_t events) { return control(EPOLL_CTL_MOD, socket, events); }

int SelectIO::remove(Socket* socket) {
  std::erase_if(sockets_,
                [socket](const Socket* other) { return other->getHandle() == socket->getHandle(); });
  return control(EPOLL_CTL_DEL, socket, 0);
}

std::vector<Socket*> SelectIO::epoll(double seconds) {
  // `epoll_wait` rejects room for zero events, so an empty set returns at once, without waiting.
  if (isEmpty()) return {};
  // Clears the last round's signals, so a socket that is not reported now does not still look
  // ready.
  for (Socket* socket : sockets_) socket->setSignal(0);

  std::vector<epoll_event> events(sockets_.size());
  int count = 0;
  do {
    // 0.5 seconds becomes 500 ms. An interrupted wait starts over with the full time.
    count = ::epoll_wait(descriptor_, events.data(), static_cast<int>(events.size()),
                         static_cast<int>(seconds * 1000));
  } while (count < 0 && errno == EINTR);

  std::vector<Socket*> ready;
  // After an error `count` is -1 and the loop is skipped, so the caller sees the same empty result
  // as after a timeout.
  for (int i = 0; i < count; ++i) {
    ready.push_back(static_cast<Socket*>(events[i].data.ptr));
    ready.back()->setSignal(signalOf(events[i].events));
  }
  return ready;
}

}  // namespace Network
