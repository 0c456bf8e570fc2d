// The forms that the account and payment clients send, and what the log may show of their traffic.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/Url.h"
#include "framework/core/ZrObject.h"

namespace sdk {

/// Raw values by name.
using Form = std::map<std::string, std::string>;

using tarvo::urlEncode;

/// "name=value&name=value", escaped.
std::string urlEncodeMap(const Form& form);

/// Stands in the log for a value that may be a token, a password, a card code or a signing key.
inline constexpr char kHidden[] = "***";

/// Only the values of a few names that are known to be harmless are shown.
std::string formForLog(const Form& form);
std::string replyForLog(const tarvo::ZrObject& document);

}  // namespace sdk
