// One request set up as a libcurl transfer, and the reply that it gathers. Private to the HTTP client.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/http/HttpClient.h"

namespace engine {

class HttpTransfer {
 public:
  using Done = std::function<void(HttpResponse)>;

  /// Copies what it needs of the request.
  HttpTransfer(const HttpRequest& request, const HttpLimits& limits, Done done);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Null when the request cannot be sent.
  CURL* handle() const { return handle_.get(); }
  /// Hands the reply to `done`.
  void finish(CURLcode result);

 private:
  void setLimits(const HttpLimits& limits);
  bool setContent(const HttpRequest& request);
  static size_t receive(char* bytes, size_t size, size_t count, void* transfer);

  Done done_;
  size_t largestReply_;
  std::string body_;
  char error_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
