/*
 * Escapes text byte by byte and checks base addresses against a short list of permitted
 * characters, with no regard to locale.
 */
#include "framework/core/Url.h"

#include <algorithm>

namespace tarvo {
namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

char to_hex(int digit) { return "0123456789abcdef"[digit & 0xF]; }

bool fitsHostOrPath(char c) {
  return isUnreserved(c) || std::string_view(":/[]%").find(c) != std::string_view::npos;
}

}  // namespace

std::string urlEncode(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // `to_hex` keeps only the low four bits, so the sign bits that the shift may bring in do no
    // harm: byte 0xC3 becomes "%c3".
    escaped += isUnreserved(c) ? std::string(1, c) : std::string{'%', to_hex(c >> 4), to_hex(c)};
  }
  return escaped;
}

bool isBaseAddress(std::string_view text) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (!text.starts_with(scheme)) continue;
    // "?" and "#" fail the test below, so an appended path cannot end up in a query or fragment.
    const std::string_view rest = text.substr(scheme.size());
    return !rest.empty() && rest.front() != '/' && rest.front() != ':' &&
           std::ranges::all_of(rest, fitsHostOrPath);
  }
  return false;
}

}  // namespace tarvo
