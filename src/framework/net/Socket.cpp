/*
 * Opens, drives and closes one TCP connection through the POSIX socket calls. `open` drops any
 * earlier descriptor, makes a new one, sets its options and starts a connect whose end shows later
 * as readiness. The other methods act on the descriptor held at that time, where -1 stands for
 * none.
 */
#include "framework/net/Socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace Network {
namespace {

int startConnecting(int descriptor, const Host& host, uint16_t port) {
  if (host.isIPV4()) {
    const sockaddr_in target{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host.IPV4Adress())}};
    return ::connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target);
  }
  sockaddr_in6 target{.sin6_family = AF_INET6, .sin6_port = htons(port)};
  auto words = host.words();
  // The words arrive in host order and are swapped in a local copy, so the host itself stays as it
  // was.
  for (uint32_t& word : words) word = htonl(word);
  std::memcpy(&target.sin6_addr, words.data(), sizeof words);
  return ::connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

}  // namespace

Socket::OpenResult Socket::open(const IPAddress& address) {
  closeSocket();
  // A host that did not parse is all zeros, which would reach this machine.
  const Host& host = address.getHost();
  // The range is checked before the port is narrowed to 16 bits, where 65537 would turn into 1.
  if (!host.isValid() || address.getPort() <= 0 || address.getPort() > UINT16_MAX) return OpenResult::Refused;

  descriptor_ = ::socket(host.isIPV4() ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor_ < 0) return OpenResult::NoSocket;
  const int on = 1;
  // The option call's own result: 0 when it took, -1 when not.
  engine::log("Success: %d", setopt(IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) ? 0 : -1);
  setopt(SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // This comes before the connect, which would otherwise block until the peer answers.
  setNonblocking();

  // `errno` is read straight after the connect, before another call can overwrite it.
  const bool started = startConnecting(descriptor_, host, static_cast<uint16_t>(address.getPort())) == 0 ||
                       errno == EINPROGRESS || errno == EWOULDBLOCK;
  return started ? OpenResult::Started : OpenResult::Refused;
}

long Socket::receiv(size_t size, void* buffer) {
  const ssize_t count = ::recv(descriptor_, buffer, size, 0);
  return count == 0 ? kClosed : count;
}

long Socket::send(const void* bytes, size_t length) {
  return ::send(descriptor_, bytes, length, MSG_NOSIGNAL);
}

bool Socket::awaitRoom(double seconds) {
  pollfd request{.fd = descriptor_, .events = POLLOUT};
  // The time is cut to whole milliseconds, so 0.0015 s waits 1 ms. An error from `poll` also gives
  // true.
  return ::poll(&request, 1, static_cast<int>(seconds * 1000)) != 0;
}

void Socket::willCloseSocket() {
  // The descriptor stays open here, so its number cannot be reused while other threads still hold
  // it; `closeSocket` gives it up.
  if (descriptor_ >= 0) ::shutdown(descriptor_, SHUT_RDWR);
}

void Socket::closeSocket() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

void Socket::setNonblocking(bool) {
  ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
}

bool Socket::setopt(int level, int option, const void* value, size_t length) {
  return ::setsockopt(descriptor_, level, option, value, static_cast<socklen_t>(length)) == 0;
}

int Socket::getOpt(int level, int option) const {
  int value = 0;
  socklen_t length = sizeof value;
  return ::getsockopt(descriptor_, level, option, &value, &length) == 0 ? value : -1;
}

}  // namespace Network
