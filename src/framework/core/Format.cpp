/*
 * Copies a pattern and replaces the conversions it recognises with arguments, whose own types
 * decide how they may be read. `formatTextWith` finds the percent signs, `takeConversion` parses
 * what follows, and the `convert` overload for the argument's type does the writing. Only `print`
 * calls `snprintf`, with a pattern rebuilt from parsed parts and a length modifier that matches
 * the number.
 */
#include "framework/core/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tarvo {
namespace {

/// Caps widths and precisions, so that a hostile pattern cannot ask for gigabytes.
constexpr int kWidestField = 256;

constexpr std::string_view kIntegerLetters = "diuoxX";
constexpr std::string_view kRealLetters = "fFeEgG";

bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

struct Conversion {
  int position = 0;  // from 1; 0 takes the next argument
  std::string flags;
  int width = 0;
  int precision = -1;  // none
  char letter = 0;
};

std::string_view takeAll(std::string_view& text, std::string_view set) {
  const std::string_view taken = text.substr(0, text.find_first_not_of(set));
  text.remove_prefix(taken.size());
  return taken;
}

bool take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

int takeNumber(std::string_view& text) {
  int number = 0;
  for (const char digit : takeAll(text, "0123456789")) {
    // Capping at every digit also prevents overflow: the product never exceeds 2569, and "99999"
    // gives 256.
    number = std::min(number * 10 + (digit - '0'), kWidestField);
  }
  return number;
}

/// Takes the conversion that follows a percent sign off `pattern`, if it is one that we know. The space
/// flag is left out: in "50% off" the sign is prose.
std::optional<Conversion> takeConversion(std::string_view& pattern) {
  Conversion conversion;
  // Parsing works on a copy, so a failure leaves `pattern` where it was and its text is kept.
  std::string_view rest = pattern;
  // A number is a position only if a dollar sign follows. In "%2$s" it is; in "%5d" the text is
  // read again from the start and 5 becomes the width.
  if (const int position = takeNumber(rest); take(rest, '$')) {
    conversion.position = position;
  } else {
    rest = pattern;
  }
  conversion.flags = takeAll(rest, "-+#0");
  conversion.width = takeNumber(rest);
  // A dot without digits means precision 0, unlike no dot at all, which leaves -1.
  if (take(rest, '.')) conversion.precision = takeNumber(rest);
  takeAll(rest, "hlLzjt");
  if (rest.empty()) return std::nullopt;

  const char letter = conversion.letter = rest.front();
  if (!isOneOf(letter, kIntegerLetters) && !isOneOf(letter, kRealLetters) && !isOneOf(letter, "sc")) {
    return std::nullopt;
  }
  pattern = rest.substr(1);
  return conversion;
}

/// `ending` is the length modifier and the letter, chosen by the caller to match `Number`.
template <class Number>
std::string print(const Conversion& conversion, const std::string& ending, Number number) {
  char text[4 * kWidestField];  // also holds the 309 whole digits of the largest double
  // Width and precision go in as arguments through the stars; a negative precision counts as
  // absent.
  const std::string pattern = "%" + conversion.flags + "*.*" + ending;
  std::snprintf(text, sizeof text, pattern.c_str(), conversion.width, conversion.precision, number);
  return text;
}

std::string convert(const Conversion& conversion, std::string_view text) {
  // Precision counts bytes, not characters.
  if (conversion.letter == 's' && conversion.precision >= 0) text = text.substr(0, conversion.precision);
  // The minimum keeps the unsigned subtraction from wrapping: width 3 with 5 bytes of text gives
  // no padding.
  const std::string padding(conversion.width - std::min<size_t>(conversion.width, text.size()), ' ');
  return isOneOf('-', conversion.flags) ? std::string(text) + padding : padding + std::string(text);
}

template <std::integral Integer>
std::string convert(const Conversion& conversion, Integer number) {
  const char letter = conversion.letter;
  if (letter == 's') return convert(conversion, std::to_string(number));
  if (letter == 'c') return convert(conversion, std::string(1, static_cast<char>(number)));
  if (isOneOf(letter, kRealLetters)) return print(conversion, {letter}, static_cast<double>(number));
  if (isOneOf(letter, "oxX")) {
    // A negative number shows its 64-bit two's complement, so -1 under `x` gives sixteen f's.
    return print(conversion, {'l', 'l', letter}, static_cast<unsigned long long>(number));
  }
  // For `d`, `i` and `u` the argument's type decides the sign, not the letter: -1 under `%u` is
  // written as -1.
  if constexpr (std::is_signed_v<Integer>) {
    return print(conversion, "lld", static_cast<long long>(number));
  } else {
    return print(conversion, "llu", static_cast<unsigned long long>(number));
  }
}

std::string convert(const Conversion& conversion, double number) {
  if (isOneOf(conversion.letter, kRealLetters)) return print(conversion, {conversion.letter}, number);
  // Casting a double outside the range of `int64_t` is undefined. NaN fails this comparison too
  // and is written as text below. Within range the fraction is dropped, so 2.9 gives 2.
  if (isOneOf(conversion.letter, kIntegerLetters) && std::abs(number) < 0x1p63) {
    return convert(conversion, static_cast<int64_t>(number));
  }
  return convert(conversion, print({}, "g", number));
}

}  // namespace

std::string formatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  size_t next = 0;
  for (size_t sign = pattern.find('%'); sign != std::string_view::npos; sign = pattern.find('%')) {
    result += pattern.substr(0, sign);
    pattern.remove_prefix(sign + 1);
    // For `%%` the second sign is consumed here, and the branch below writes a single one.
    const auto conversion = take(pattern, '%') ? std::nullopt : takeConversion(pattern);
    if (!conversion) {
      result += '%';
      continue;
    }
    // A position does not move `next`: "%2$s %s" takes the second argument, then the first.
    const size_t index = conversion->position > 0 ? conversion->position - 1 : next++;
    if (index < arguments.size()) {
      result += std::visit([&](auto value) { return convert(*conversion, value); }, arguments[index].value);
    }
  }
  return result += pattern;
}

}  // namespace tarvo
