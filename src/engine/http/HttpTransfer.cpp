/*
 * Carries one request through a libcurl handle of its own. The constructor sets the handle up,
 * libcurl then passes the reply in pieces to `receive`, and `finish` makes a response of the
 * result and the gathered body and hands it to the callback.
 */
#include "engine/http/HttpTransfer.h"

#include <algorithm>

#include "engine/http/CurlTarget.h"

namespace engine {
namespace {

// Fractions are cut off, so a time below 0.001 becomes 0, which libcurl takes as its default for
// connecting and as no limit for the whole transfer.
long milliseconds(double seconds) { return static_cast<long>(seconds * 1000); }

bool isOneLine(const std::string& text) {
  // The length is given so that the zero byte is among those sought; libcurl would end the text
  // there.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

// A request can only lower the client's limit: 0 takes that limit, and a larger number is cut down
// to it.
HttpTransfer::HttpTransfer(const HttpRequest& request, const HttpLimits& limits, Done done)
    : done_(std::move(done)),
      largestReply_(request.largestReply ? std::min(request.largestReply, limits.largestReply)
                                         : limits.largestReply) {
  if (!handle_ || !isOneLine(request.url) || !setContent(request)) {
    handle_.reset();
    return;
  }
  setCurlTarget(handle(), request.url);
  setLimits(limits);
  curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, receive);
  // libcurl keeps this pointer and that of the error buffer, so the object must stay where it is
  // while the handle is in use.
  curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle(), CURLOPT_ERRORBUFFER, error_);
}

void HttpTransfer::setLimits(const HttpLimits& limits) {
  curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTimeout));
  curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, milliseconds(limits.totalTimeout));
  // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
  // threads.
  curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
  // Giving up does not wait for a name look-up that hangs.
  curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
}

bool HttpTransfer::setContent(const HttpRequest& request) {
  for (const std::string& line : request.headers) {
    if (!isOneLine(line)) return false;
    // Appending returns the head of the list, so ownership is given up for the call and taken back
    // after it.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
  if (request.method == HttpMethod::Post) {
    // The size must be set before the copy, which takes that many bytes, zero bytes included.
    curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle(), CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
  return true;
}

size_t HttpTransfer::receive(char* bytes, size_t size, size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  const size_t length = size * count;
  // The body never exceeds the limit, so the subtraction cannot wrap. With 90 of 100 bytes held, a
  // piece of 10 is taken and one of 11 refused; the 0 makes libcurl stop with the write error that
  // `finish` reports as too large.
  if (length > self.largestReply_ - self.body_.size()) return 0;
  self.body_.append(bytes, length);
  return length;
}

void HttpTransfer::finish(CURLcode result) {
  HttpResponse response;
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Whole division: 204 gives 2 and succeeds, 301 gives 3 and does not, though its status and
    // body are still passed on.
    response.succeeded = status / 100 == 2;
    response.body = std::move(body_);
    if (!response.succeeded) response.error = "The server answered with status " + std::to_string(status);
  } else if (result == CURLE_WRITE_ERROR) {
    response.error = "The reply is too large";
  } else {
    // libcurl does not fill the buffer for every failure; the general text for the code then
    // serves.
    response.error = error_[0] ? error_ : curl_easy_strerror(result);
  }
  done_(std::move(response));
}

}  // namespace engine
