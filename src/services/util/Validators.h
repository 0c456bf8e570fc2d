// Checks of what a player types.
#pragma once

#include <string_view>

namespace kavo {

/// Whether it has an "@".
bool validEmail(std::string_view text);
/// Empty, or a letter first, no space, and a "." between the last "@" and the end.
bool isValidEmailAddress(std::string_view text);
/// Digits only; an empty text passes.
bool validNumber(std::string_view text);
/// 5 to 16 letters, digits or underscores.
bool validUser(std::string_view text);
/// 10 to 13 digits.
bool validPhoneNumber(std::string_view text);

/// Whether it is an ASCII letter.
constexpr bool isCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool check_value(int a, int b) { return a == b; }

}  // namespace kavo
