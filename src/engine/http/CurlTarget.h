// The rules for where any libcurl transfer of ours may go. For source files that use libcurl themselves.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

/// HTTP and verified HTTPS only, with a few redirects, on a connection of its own.
void setCurlTarget(CURL* handle, const std::string& url);

}  // namespace engine
