/*
 * Turns address text into host-order words and a port, using `inet_pton`, so a name leaves the
 * host invalid.
 */
#include "framework/net/IPAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

namespace Network {
namespace {

bool hasSeveralColons(const std::string& text) { return std::count(text.begin(), text.end(), ':') > 1; }

// Stops at the first character that is not a digit: "80/x" gives 80. Without a leading number, or
// when it overflows an int, the result is 0.
int leadingNumber(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

bool Host::parser(const std::string& text) {
  words_ = {};
  ipv4_ = !hasSeveralColons(text);
  valid_ = inet_pton(ipv4_ ? AF_INET : AF_INET6, text.c_str(), ipv4_ ? &words_.back() : words_.data()) == 1;
  for (uint32_t& word : words_) word = ntohl(word);
  return valid_;
}

IPAddress::IPAddress(const std::string& text) {
  if (text.starts_with('[')) {
    // "[::1]:80" has its bracket at 4, so the host is the 3 characters from 1 and the port starts
    // at 6.
    host_.parser(text.substr(1, text.find(']') - 1));
    if (const size_t end = text.find("]:"); end != std::string::npos)
      port_ = leadingNumber(text.substr(end + 2));
  } else if (hasSeveralColons(text)) {
    host_.parser(text);
  } else {
    const size_t colon = text.find(':');
    host_.parser(text.substr(0, colon));
    port_ = leadingNumber(colon == std::string::npos ? text : text.substr(colon + 1));
  }
}

}  // namespace Network
