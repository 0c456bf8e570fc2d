/*
 * Stateless checks that read characters as ASCII; the stricter ones combine a length range with a
 * test of every character.
 */
#include "services/util/Validators.h"

#include <algorithm>

namespace kavo {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool hasLength(std::string_view text, size_t least, size_t most) {
  return text.size() >= least && text.size() <= most;
}

}  // namespace

bool validEmail(std::string_view text) { return text.find('@') != kNone; }

bool isValidEmailAddress(std::string_view text) {
  if (text.empty()) return true;
  if (!isCharacter(text.front()) || text.find(' ') != kNone) return false;
  const size_t at = text.rfind('@');
  const size_t dot = text.rfind('.');
  return at != kNone && dot != kNone && dot > at && dot + 1 < text.size();
}

bool validNumber(std::string_view text) { return std::ranges::all_of(text, isDigit); }

bool validUser(std::string_view text) {
  return hasLength(text, 5, 16) &&
         std::ranges::all_of(text, [](char c) { return isCharacter(c) || isDigit(c) || c == '_'; });
}

// The length test also keeps out the empty text, which validNumber alone accepts.
bool validPhoneNumber(std::string_view text) { return hasLength(text, 10, 13) && validNumber(text); }

}  // namespace kavo
