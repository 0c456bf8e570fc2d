#include "engine/http/CurlTarget.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

/// A proxy cannot reach a service on this machine, so those are added to the user's own exceptions.
std::string hostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  if (own && std::string_view(own) == "*") return own;
  return std::string("localhost,127.0.0.1,::1,") + (own ? own : "");
}

}  // namespace

void setCurlTarget(CURL* handle, const std::string& url) {
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
  // On a kept connection that the server has closed, libcurl sends the request a second time: a purchase
  // could be made twice.
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
}

}  // namespace engine
