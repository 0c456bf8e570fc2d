#include "services/account/Form.h"

#include <algorithm>

namespace sdk {
namespace {

constexpr std::string_view kHarmlessNames[] = {"bundleId",  "dtId",       "ec",       "expires_in", "lang",
                                               "moneyType", "partnerId",  "platform", "prId",       "spId",
                                               "status",    "token_type", "type",     "version"};

bool isHarmless(std::string_view name) {
  return std::find(std::begin(kHarmlessNames), std::end(kHarmlessNames), name) != std::end(kHarmlessNames);
}

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

char to_hex(int digit) { return "0123456789abcdef"[digit & 0xF]; }

}  // namespace

std::string urlEncode(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (isUnreserved(c)) {
      escaped += c;
    } else {
      escaped += {'%', to_hex(c >> 4), to_hex(c)};
    }
  }
  return escaped;
}

std::string urlEncodeMap(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += urlEncode(name) + '=' + urlEncode(value);
  }
  return body;
}

std::string formForLog(const Form& form) {
  std::string line;
  for (const auto& [name, value] : form) {
    if (!line.empty()) line += '&';
    line += name + '=' + (isHarmless(name) ? value : kHidden);
  }
  return line;
}

std::string replyForLog(const tarvo::ZrObject& document) {
  const auto shown = tarvo::ZrObject::map();
  for (const auto& [name, member] : document.members()) {
    if (isHarmless(name) && member->size() == 0) {
      shown->add(member, name);
    } else {
      shown->add(kHidden, name);
    }
  }
  return shown->toString();
}

}  // namespace sdk
