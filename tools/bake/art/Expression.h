// The expressions between double braces in a drawing; assets/README.md describes the language.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Named values. Each is a text, read as a number or a colour where one is needed.
using Values = std::map<std::string, std::string, std::less<>>;

std::string evaluate(std::string_view expression, const Values& values);

/// Whether an expression gives something other than 0 or an empty text.
bool holds(std::string_view expression, const Values& values);

/// `text` with each "{{expression}}" replaced by its value.
std::string substitute(std::string_view text, const Values& values);

double toNumber(const std::string& value);
std::string fromNumber(double number);

}  // namespace bake
