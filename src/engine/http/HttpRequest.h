// What is asked of the HTTP client, and what it answers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Shared.h"

namespace engine {

enum class HttpMethod { Get = 0, Post = 1 };

struct HttpResponse;
using HttpCallback = std::function<void(const HttpResponse&)>;

/// Made with `engine::make`, filled in, and given to the `HttpClient`, which holds it until it is answered.
struct HttpRequest : RefCounted {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  /// Whole lines, such as "Type: 3". A line break inside one fails the request.
  std::vector<std::string> headers;
  std::string body;
  /// The sender's own; it does not travel.
  std::string tag;
  /// A longer reply fails the request. 0 leaves it to the client's limits.
  size_t largestReply = 0;  // bytes
  /// Runs once, on the main thread, and never from inside the call that sent the request.
  HttpCallback callback;
};

struct HttpResponse {
  Shared<HttpRequest> request;
  /// The whole reply arrived, with a status from 200 to 299.
  bool succeeded = false;
  /// 0 when no whole reply arrived.
  int status = 0;
  std::string body;
  /// Why it did not succeed.
  std::string error;
};

}  // namespace engine
