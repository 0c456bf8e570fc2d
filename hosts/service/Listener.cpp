/*
 * Serves HTTP connections under limits on time and size. Workers notes when a connection is handed
 * over and leaves that time in a thread-local variable of the worker that serves it. On that same
 * thread process_and_close_socket derives the deadline from it and lets the library read and write
 * through a RequestStream. Reads share one deadline and one byte budget, while each write gets a
 * fresh time limit.
 */
#include "service/Listener.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace service {
namespace {

using Clock = Listener::Clock;

/// When the connection that this worker serves was accepted.
thread_local Clock::time_point acceptedAt;

/// Hands each connection to a worker with the time at which it was accepted.
class Workers : public httplib::TaskQueue {
 public:
  explicit Workers(size_t count) : pool_(count) {}

  void enqueue(std::function<void()> serve) override {
    // The time is taken while the task is being queued, not when it runs, so waiting for a free
    // worker counts towards the request's deadline.
    pool_.enqueue([serve = std::move(serve), accepted = Clock::now()] {
      acceptedAt = accepted;
      serve();
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
};

// Never negative, because poll takes a negative timeout as waiting without end. Past the end it
// gives 0, with which poll still reports bytes that have already come.
int millisecondsUntil(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

/// Whether the socket is ready for `events` before `end`.
bool awaitSocket(int socket, short events, Clock::time_point end) {
  for (;;) {
    pollfd watched{socket, events, 0};
    const int ready = poll(&watched, 1, millisecondsUntil(end));
    if (ready > 0) return true;
    // A signal is no answer, so the loop waits again, but with the time left worked out anew;
    // signals cannot stretch the deadline.
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Leaves `ip` and `port` as they were if the call fails or the address is not IPv4.
void addressOf(int socket, decltype(&getpeername) ask, std::string& ip, int& port) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  char text[INET_ADDRSTRLEN] = {};
  if (ask(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
      !inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
    return;
  }
  ip = text;
  port = ntohs(address.sin_port);
}

/// A connection whose every read must end by one deadline, the same for the whole request, and whose reads
/// together take no more than a number of bytes.
class RequestStream : public httplib::Stream {
 public:
  RequestStream(int socket, Clock::time_point deadline, size_t bytesAllowed)
      : socket_(socket), deadline_(deadline), bytesLeft_(bytesAllowed) {}

  bool is_readable() const override { return awaitSocket(socket_, POLLIN, deadline_); }
  bool is_writable() const override {
    // Counted from now at each call, so a long reply may take longer in total as long as the
    // caller keeps reading.
    return awaitSocket(socket_, POLLOUT, Clock::now() + Listener::kWriteTime);
  }

  ssize_t read(char* bytes, size_t size) override {
    // A spent budget looks to the library like a failed read, the same as a missed deadline. A 0
    // from recv, the end of the stream, is passed on and costs nothing.
    if (bytesLeft_ == 0 || !is_readable()) return -1;
    const ssize_t done = retried([&] { return recv(socket_, bytes, std::min(size, bytesLeft_), 0); });
    if (done > 0) bytesLeft_ -= static_cast<size_t>(done);
    return done;
  }
  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    // MSG_NOSIGNAL makes a write to a closed connection an error; otherwise SIGPIPE could end the
    // whole process.
    return retried([&] { return send(socket_, bytes, size, MSG_NOSIGNAL); });
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    addressOf(socket_, getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    addressOf(socket_, getsockname, ip, port);
  }
  socket_t socket() const override { return socket_; }

 private:
  template <class Call>
  static ssize_t retried(Call call) {
    ssize_t done = 0;
    do {
      done = call();
    } while (done < 0 && errno == EINTR);
    return done;
  }

  int socket_;
  Clock::time_point deadline_;
  size_t bytesLeft_;
};

}  // namespace

Listener::Listener(size_t workers, size_t largestBody) : largestRequest_(kLargestHead + largestBody) {
  // The server calls this when it starts to listen and owns the queue it gets.
  new_task_queue = [workers] { return new Workers(workers); };
  set_payload_max_length(largestBody);
}

bool Listener::process_and_close_socket(socket_t socket) {
  // One deadline fits only one request, so the connection is not kept alive. This override must
  // also close the socket itself, on success and failure alike.
  RequestStream stream(socket, acceptedAt + kRequestTime, largestRequest_);
  bool closed = false;
  const bool served = process_request(stream, /*close_connection=*/true, closed, nullptr);
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace service
