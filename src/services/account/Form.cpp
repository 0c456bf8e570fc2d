/*
 * Turns a form into a request's body, and turns forms and replies into log lines in which values
 * not known to be harmless are masked.
 */
#include "services/account/Form.h"

#include <algorithm>

namespace sdk {
namespace {

// A name that is not listed is hidden, so a new field stays out of the log until it is added here.
constexpr std::string_view kHarmlessNames[] = {"bundleId",  "dtId",       "ec",       "expires_in", "lang",
                                               "moneyType", "partnerId",  "platform", "prId",       "spId",
                                               "status",    "token_type", "type",     "version"};

bool isHarmless(std::string_view name) {
  return std::find(std::begin(kHarmlessNames), std::end(kHarmlessNames), name) != std::end(kHarmlessNames);
}

}  // namespace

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
    // A member that holds others is hidden whole, even under a harmless name, because the names
    // inside it are not checked.
    if (isHarmless(name) && member->size() == 0) {
      shown->add(member, name);
    } else {
      shown->add(kHidden, name);
    }
  }
  return shown->toString();
}

}  // namespace sdk
