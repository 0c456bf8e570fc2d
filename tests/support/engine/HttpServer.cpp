/*
 * Runs an httplib server on its own thread and answers from a table of handlers that tests may
 * change while it runs. Each request is recorded, waits if its path is held, and then goes to its
 * handler. One mutex guards the handlers, the held paths and the record, and one condition
 * variable announces both new requests and releases. The helpers at the end run the engine's main
 * thread tasks while a test waits for replies.
 */
#include "support/engine/HttpServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/http/HttpClient.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
/// Only a failing test waits this long.
constexpr auto kPatience = 30s;

}  // namespace

struct HttpServer::State {
  void serve(const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method,
                          in.path,
                          in.target,
                          {in.params.begin(), in.params.end()},
                          {in.headers.begin(), in.headers.end()},
                          in.body};
    // The handler is a copy and runs after `admit` has let go of the lock, so it may call back
    // into the server or take its time without blocking other requests.
    const Reply reply = admit(request)(request);
    out.status = reply.status;
    out.body = reply.body;
    out.headers.insert(reply.headers.begin(), reply.headers.end());
  }

  /// Records the request, waits while its path is held, and finds its handler.
  Handler admit(const Request& request) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so `awaitRequests` sees a request that is still held.
    seen.push_back(request);
    changed.notify_all();
    changed.wait(lock, [&] { return !held.contains(request.path); });
    // Looked up after the wait, so an answer set while the path was held is the one given. The
    // constructor installs the empty path, so `at` finds a handler.
    return handlers.at(handlers.contains(request.path) ? request.path : "");
  }

  // The caller must hold the mutex.
  std::vector<Request> seenAt(const std::string& path) const {
    std::vector<Request> matching;
    for (const Request& request : seen) {
      if (path.empty() || request.path == path) matching.push_back(request);
    }
    return matching;
  }

  std::unique_ptr<httplib::Server> server;
  bool secure = false;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Handler> handlers;
  std::set<std::string> held;
  std::vector<Request> seen;
};

HttpServer::HttpServer(const std::string& identityFile) : state_(std::make_unique<State>()) {
  state_->secure = !identityFile.empty();
  state_->server = state_->secure
                       ? std::make_unique<httplib::SSLServer>(identityFile.c_str(), identityFile.c_str())
                       : std::make_unique<httplib::Server>();
  // Must come before the server listens, since `admit` falls back on this entry.
  reply("", "", 404);
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state_->serve(in, out); };
  // One request per connection, so no idle connection keeps a server thread busy when it stops.
  state_->server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // Binding here and not on the thread makes the port known to `url` as soon as the constructor
  // returns.
  state_->port = state_->server->bind_to_any_port(kLoopback);
  if (state_->port <= 0) throw std::runtime_error("No free port on the loopback address");
  state_->thread = std::thread([this] { state_->server->listen_after_bind(); });
  // A server that is told to stop before it runs would not.
  while (!state_->server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() { stop(); }

std::string HttpServer::url(const std::string& path) const {
  return std::string(state_->secure ? "https://" : "http://") + kLoopback + ":" +
         std::to_string(state_->port) + path;
}

void HttpServer::handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void HttpServer::reply(const std::string& path, std::string body, int status) {
  handle(path, [reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

void HttpServer::hold(const std::string& path) {
  const std::lock_guard lock(state_->mutex);
  state_->held.insert(path);
}

void HttpServer::release(const std::string& path) {
  const std::lock_guard lock(state_->mutex);
  state_->held.erase(path);
  // Wakes everyone, since requests to other paths and `awaitRequests` sleep on the same condition.
  state_->changed.notify_all();
}

std::vector<HttpServer::Request> HttpServer::requests(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  return state_->seenAt(path);
}

bool HttpServer::awaitRequests(size_t count, const std::string& path) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, kPatience, [&] { return state_->seenAt(path).size() >= count; });
}

void HttpServer::stop() {
  // Makes a second call do nothing, as when the destructor follows an explicit stop.
  if (!state_->thread.joinable()) return;
  {
    const std::lock_guard lock(state_->mutex);
    // A request still held would keep its thread waiting and the join below from returning. The
    // lock ends with this block because the woken threads need it.
    state_->held.clear();
    state_->changed.notify_all();
  }
  state_->server->stop();
  state_->thread.join();
}

bool runTasksUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Tasks run before each check, so a condition that they fulfil is seen without a sleep.
  for (engine::runMainThreadTasks(); !done(); engine::runMainThreadTasks()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(200us);
  }
  return true;
}

bool awaitHttpReplies() {
  return runTasksUntil([] { return engine::HttpClient::getInstance()->isIdle(); });
}

}  // namespace support
