// A real HTTP server on the loopback address that records what it is asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// The path with its query, as sent.
    std::string target;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
  };

  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  /// Listens at once, on a free port. A path without an answer gets 404.
  HttpServer() : HttpServer("") {}
  /// Speaks HTTPS with the certificate and the key in a PEM file.
  explicit HttpServer(const std::string& identityFile);
  ~HttpServer();

  /// "http://127.0.0.1:port" followed by the path.
  std::string url(const std::string& path = "") const;

  /// Sets or replaces the answer to GET and POST on a path; the empty path stands for all that have none.
  void handle(const std::string& path, Handler handler);
  void reply(const std::string& path, std::string body, int status = 200);

  /// Requests to the path are recorded, but their answers wait for `release` or the server's end.
  void hold(const std::string& path);
  void release(const std::string& path);

  /// In order of arrival; all of them, or those to one path.
  std::vector<Request> requests(const std::string& path = "") const;
  /// Blocks until `requests(path)` has that many; false when they do not come.
  bool awaitRequests(size_t count, const std::string& path = "") const;

  /// From here on connections are refused, as by a service that has died.
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Runs the main thread's tasks until `done` holds; false when it does not within a generous real time.
bool runTasksUntil(const std::function<bool()>& done);

/// Runs the main thread's tasks until the HTTP client has answered every request, follow-ups included.
bool awaitHttpReplies();

}  // namespace support
